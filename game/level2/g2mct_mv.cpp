/*
 * Plays the mechanism on a click and stops it on frame 25.
 */
#include "g2mct_mv.h"

#include "MainGame.h"
#include "gameScene2.h"

namespace fc {

namespace {
constexpr int kEnd = 25;
}

void g2mct_mv::setup() {
    at("area1").setOnClick([this] { gotoAndPlay(2); });
    setFrameScript(kEnd, [this] {
        stop();
        // The flag lives in the root, so later runs stop here without a jump.
        if (root().g2_r2top != 0) return;
        root().g2_r2top = 1;
        if (gameScene2* s = scene2()) s->puzzleJump("r2t2");
    });
}

}  // namespace fc
