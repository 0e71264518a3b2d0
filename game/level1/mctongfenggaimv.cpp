/*
 * Opens the vent with g1_pick by playing from frame 2, or stops at frame 55 at once if the pick
 * was used before.
 */
#include "mctongfenggaimv.h"

namespace fc {

namespace {
constexpr int kOpen = 55;
}

void mctongfenggaimv::setup() {
    holdAtEnd(kOpen, "g1_handle");
    if (used("g1_pick")) {
        gotoAndStop(kOpen);
        return;
    }
    useItemOn("area1", "g1_pick", 25, [this] {
        showIf("area1", false);
        gotoAndPlay(2);
    });
}

}  // namespace fc
