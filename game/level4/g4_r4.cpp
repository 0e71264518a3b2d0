#include "g4_r4.h"

#include "MainGame.h"

namespace fc {

void g4_r4::setup() {
    // The figure lies in the stick box's niche from the press until it is taken.
    showIf("g4_man", root().g4mtk_click == 1 && !found("g4_man"));
    // The hammer stands on the open cabinet's shelf until it is taken.
    showIf("g4_mallet", used("g4_key1") && !found("g4_mallet"));
}

}  // namespace fc
