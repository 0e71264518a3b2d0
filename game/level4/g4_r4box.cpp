#include "g4_r4box.h"

namespace fc {

void g4_r4box::setup() {
    holdAtEnd(10, "g4_handle");
    // The press plays on from the placed frame itself.
    placeThenPress("area1", "g4_stars", 133, "area2", 2);
    // Once the knob has been taken the box stays open and empty: its clasp is gone.
    bool taken = found("g4_handle");
    showIf("clasp", !taken);
    showIf("opened", taken);
}

}  // namespace fc
