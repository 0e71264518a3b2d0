/*
 * A click advances one wheel, and a match of all three with the root's eye_p values sets g3_zuop,
 * which makes later visits start on frame 2.
 */
#include "g3_r1zu.h"

#include "MainGame.h"

namespace fc {

void g3_r1zu::setup() {
    setFrameScript(2, [this] { offerItem("g3_key1"); });
    if (root().g3_zuop == 1) {
        gotoAndStop(2);
        return;
    }
    for (int w = 0; w < 3; ++w) {
        std::string wheel = "c" + std::to_string(w + 1);
        showFrame(wheel, c_[w]);
        at(wheel).setOnClick([this, w] { turn(w); });
    }
}

void g3_r1zu::turn(int w) {
    MainGame& r = root();
    c_[w] = nextInCycle(c_[w], 9);
    std::string wheel = "c" + std::to_string(w + 1);
    // Checked after every turn, so the wheels may be set in whatever order.
    if (c_[0] == r.eye_p1 && c_[1] == r.eye_p2 && c_[2] == r.eye_p3) {
        r.g3_zuop = 1;
        say(97);
        gotoAndStop(2);
        return;
    }
    showFrame(wheel, c_[w]);
}

}  // namespace fc
