#include "g4_r4box.h"

namespace fc {

namespace {
constexpr int kPlaced = 2, kOpen = 10;
}

void g4_r4box::setup() {
    holdAtEnd(kOpen, "g4_handle");
    // The press plays on from the placed frame itself; its script runs again harmlessly.
    setFrameScript(kPlaced, [this] { at("area2").setOnClick([this] { gotoAndPlay(kPlaced); }); });
    if (used("g4_stars")) {
        gotoAndStop(kPlaced);
        return;
    }
    useItemOn("area1", "g4_stars", 133, [this] { gotoAndStop(kPlaced); });
}

}  // namespace fc
