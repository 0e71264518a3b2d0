/*
 * Lets the sword open the box up to frame 20, hiding an already found brick at frame 10.
 */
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
}

}  // namespace fc
