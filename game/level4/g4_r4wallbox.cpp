/*
 * Takes g4_cube, then a press, and yields g4_halfy at frame 10.
 */
#include "g4_r4wallbox.h"

namespace fc {

void g4_r4wallbox::setup() {
    holdAtEnd(10, "g4_halfy");
    placeThenPressPerVisit("area1", "g4_cube", 122, "area2", 3);
}

}  // namespace fc
