#include "g2r2box.h"

#include "MainGame.h"

namespace fc {

namespace {
constexpr int kLidUp = 10;
constexpr int kOpen = 20;
}  // namespace

void g2r2box::setup() {
    setFrameScript(kLidUp, [this] { root().hideIfFound(at("g2_brick")); });
    placeThenPlay("g2_sword", 69, kOpen, "g2_brick");
    // The heavy lid falls shut once the chest is left, until the brick is out: then nothing
    // more happens here and it stays open.
    proposeOnFrame(3, "opened");
    if (found("g2_brick")) gotoAndStop(kOpen);
}

}  // namespace fc
