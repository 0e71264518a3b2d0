#include "g4_r1floor.h"

namespace fc {

namespace {
constexpr int kLidClosed = 20, kLidOpen = 21;
}

void g4_r1floor::setup() {
    setFrameScript(kLidClosed, [this] {
        stop();
        at("area2").setOnClick([this] {
            // The lid lifted stays so only for this visit.
            propose("lifted");
            gotoAndStop(kLidOpen);
        });
    });
    setFrameScript(kLidOpen, [this] { offerItem("g4_stars"); });
    if (used("g4_mallet")) {
        gotoAndStop(kLidClosed);
        return;
    }
    useItemOn("area1", "g4_mallet", 131, [this] { gotoAndPlay(2); });
}

}  // namespace fc
