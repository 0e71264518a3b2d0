/*
 * Takes `g2_wood`, then a press plays to frame 25 for `g2_maya`.
 */
#include "g2_r1mo.h"

namespace fc {

namespace {
constexpr int kTurned = 25;
}

void g2_r1mo::setup() {
    placeThenPlay("g2_wood", 55, kTurned, "g2_maya");
}

}  // namespace fc
