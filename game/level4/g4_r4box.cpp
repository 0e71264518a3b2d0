#include "g4_r4box.h"

namespace fc {

void g4_r4box::setup() {
    holdAtEnd(10, "g4_handle");
    // The press plays on from the placed frame itself.
    placeThenPressPerVisit("area1", "g4_stars", 133, "area2", 2);
}

}  // namespace fc
