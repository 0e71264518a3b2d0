#include "g2r4box.h"

#include "MainGame.h"
#include "gameScene2.h"

namespace fc {

void g2r4box::setup() {
    setFrameScript(2, [this] { offerItem("g2_hole"); });
    if (root().g2r4box_op == 1) {
        gotoAndStop(2);
        return;
    }
    // The lock, its lamp and its digits are things: dim and still until the knob lock is lit.
    for (int i = 0; i < 4; ++i) {
        at("t" + std::to_string(i + 1)).setOnClick([this, i] {
            MainGame& r = root();
            if (r.sbox_lt != 1) {  // still until the knob lock is lit
                refuseWithoutWords();
                return;
            }
            int* digit = boxDigits(r)[i];
            *digit = (*digit + 1) % 10;
            if (r.box_t1 != r.box_p1 || r.box_t2 != r.box_p2 || r.box_t3 != r.box_p3 ||
                r.box_t4 != r.box_p4)
                return;
            r.g2r4box_op = 1;
            say(67);
            if (gameScene2* s = scene2()) s->at("g2r4box").gotoAndStop(2);
        });
    }
}

}  // namespace fc
