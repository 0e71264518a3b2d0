#include "g4_r4wallbox.h"

namespace fc {

namespace {
constexpr int kPlaced = 2, kOpen = 10;
}

void g4_r4wallbox::setup() {
    holdAtEnd(kOpen, "g4_halfy");
    setFrameScript(kPlaced, [this] { at("area2").setOnClick([this] { gotoAndPlay(3); }); });
    if (used("g4_cube")) {
        gotoAndStop(kPlaced);
        return;
    }
    useItemOn("area1", "g4_cube", 122, [this] { gotoAndStop(kPlaced); });
}

}  // namespace fc
