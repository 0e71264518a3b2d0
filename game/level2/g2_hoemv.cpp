/*
 * Stops the digging on frame 30 and switches the scene's `g2r4f` to frame 2.
 */
#include "g2_hoemv.h"

#include "gameScene2.h"

namespace fc {

namespace {
constexpr int kEnd = 30;
}

void g2_hoemv::setup() {
    setFrameScript(kEnd, [this] {
        stop();
        if (gameScene2* s = scene2()) s->at("g2r4f").gotoAndStop(2);
    });
}

}  // namespace fc
