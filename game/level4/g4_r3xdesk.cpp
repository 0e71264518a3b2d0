/*
 * Placing g4_halfy and pressing leads to frame 25, where g4_wing is taken.
 */
#include "g4_r3xdesk.h"

namespace fc {

void g4_r3xdesk::setup() {
    setFrameScript(25, [this] {
        stop();
        takeFromPlace("wing", "g4_wing", "");
    });
    placeThenPressPerVisit("area1", "g4_halfy", 124, "area2", 3);
}

}  // namespace fc
