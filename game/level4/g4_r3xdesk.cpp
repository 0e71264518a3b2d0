#include "g4_r3xdesk.h"

namespace fc {

namespace {
constexpr int kPlaced = 2, kOpen = 25;
}

void g4_r3xdesk::setup() {
    setFrameScript(kPlaced, [this] { at("area2").setOnClick([this] { gotoAndPlay(3); }); });
    setFrameScript(kOpen, [this] {
        stop();
        takeFromPlace("wing", "g4_wing", "");
    });
    if (used("g4_halfy")) {
        gotoAndStop(kPlaced);
        return;
    }
    useItemOn("area1", "g4_halfy", 124, [this] { gotoAndStop(kPlaced); });
}

}  // namespace fc
