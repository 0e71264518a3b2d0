#include "g1r1.h"

#include "MainGame.h"

namespace fc {

void g1r1::setup() {
    MainGame& r = root();
    showIf("arr1", used("g1_arrow"));
    // The wall shows what the frame's close-up shows: the empty socket and the covered
    // buttons until the arrow is in, the compartment open and empty once its sheet is taken.
    showIf("framebare", !used("g1_arrow"));
    showIf("frameop", found("g1_metalpiece"));
    if (used("g1_shizi")) {
        showFrame("sz", 2);
        showIf("scr", true);
        int dials[4] = {r.scr_i1, r.scr_i2, r.scr_i3, r.scr_i4};
        for (int i = 0; i < 4; ++i) showFrame("scr/s" + std::to_string(i + 1), dials[i]);
        showIf("ct", r.stone_op == 1);
    } else {
        showIf("scr", false);
        showIf("ct", false);
    }
    bool bricks = used("g1_bricks");
    showFrame("doorwu", bricks && used("g1_wood") ? 3 : bricks ? 2 : 1);
    showIf("doorop", used("g1_doorkey"));
}

}  // namespace fc
