/*
 * Copies digits kept in the root into the text clips of a view. Both public functions share one
 * helper and differ only in the holder's name and the four fields read.
 */
#include "NumberLock.h"

#include <string>

#include "Clip.h"
#include "MainGame.h"

namespace fc {

namespace {
// Sets the texts `holder`/p1/t .. `holder`/p4/t inside `view` that are there.
void showDigits(Clip& view, const std::string& holder, const int (&digits)[4]) {
    // Clip names count from 1: w = 2 writes digits[2] to p3.
    for (int w = 0; w < 4; ++w)
        if (Clip* t = view.find(holder + "/p" + std::to_string(w + 1) + "/t"))
            t->setText(std::to_string(digits[w]));
}
}  // namespace

void showNumberLock(Clip& view, const MainGame& root) {
    showDigits(view, "box", {root.g4ct_1, root.g4ct_2, root.g4ct_3, root.g4ct_4});
}

void showLockCode(Clip& view, const MainGame& root) {
    showDigits(view, "panel", {root.g4guict_p1, root.g4guict_p2, root.g4guict_p3, root.g4guict_p4});
}

}  // namespace fc
