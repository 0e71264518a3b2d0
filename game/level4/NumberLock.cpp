#include "NumberLock.h"

#include <string>

#include "Clip.h"
#include "MainGame.h"

namespace fc {

void showNumberLock(Clip& view, const MainGame& root) {
    const int digits[4] = {root.g4ct_1, root.g4ct_2, root.g4ct_3, root.g4ct_4};
    for (int w = 0; w < 4; ++w)
        if (Clip* t = view.find("box/p" + std::to_string(w + 1) + "/t"))
            t->setText(std::to_string(digits[w]));
}

}  // namespace fc
