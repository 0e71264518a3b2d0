#include "g2mc_brick.h"

namespace fc {

namespace {
constexpr int kBroken = 25;
}

void g2mc_brick::setup() {
    holdAtEnd(kBroken, "g2_doorkey");
    exitDoor("keyhole", "doorop");
    // Once broken, the brick (a thing) shows the hole on every visit; a click looks into it.
    if (used("g2_brick"))
        at("area1").setOnClick([this] { gotoAndStop(kBroken); });
    else
        useItemOn(
            "area1", "g2_brick", 71, [this] { gotoAndPlay(2); }, 70);
}

}  // namespace fc
