#include "g4_r4tf.h"

namespace fc {

void g4_r4tf::setup() {
    // Frame 1 is the wheel at rest; the clip loops while the wheel runs (the wheel itself is
    // a thing) until the stone is in, and this script runs on building and each time the loop
    // passes frame 1.
    setFrameScript(1, [this] { onRestFrame(); });
    useItemOn(
        "area1", "g4_stone", 139,
        [this] {
            // Already on frame 1 the jump runs no script: the stop is made here too.
            gotoAndStop(1);
            onRestFrame();
            showIf("area2", true);
        },
        138);
}

void g4_r4tf::onRestFrame() {
    if (used("g4_stone")) {
        stop();
        showIf("area1", false);
        takeFromPlace("area2", "g4_yhandle", "");
    } else {
        showIf("g4_yhandle", false);
        showIf("area2", false);
        play();
    }
}

}  // namespace fc
