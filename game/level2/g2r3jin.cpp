#include "g2r3jin.h"

namespace fc {

namespace {
constexpr int kPressed = 10;
}

void g2r3jin::setup() {
    placeThenPlay("g2_gin", 65, kPressed, "g2_chalk");
    // With the chalk out the pyramid stays pressed down.
    if (found("g2_chalk")) gotoAndStop(kPressed);
}

}  // namespace fc
