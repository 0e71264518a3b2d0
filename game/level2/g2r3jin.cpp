/*
 * Takes `g2_gin`, then a press plays to frame 10 for `g2_chalk`.
 */
#include "g2r3jin.h"

namespace fc {

namespace {
constexpr int kPressed = 10;
}

void g2r3jin::setup() {
    placeThenPlay("g2_gin", 65, kPressed, "g2_chalk");
}

}  // namespace fc
