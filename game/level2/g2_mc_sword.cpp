#include "g2_mc_sword.h"

#include "MainGame.h"

namespace fc {

void g2_mc_sword::setup() {
    at("sword1").setOnClick([this] { say(68); });
    // A release replayed after the sword was taken moves the stone with no blade in it.
    setFrameScript(2, [this] { showIf("blade", !found("g2_sword")); });
    setFrameScript(kReleased, [this] {
        stop();
        // Taken without a click; a click still takes it should the bar have been full.
        offerItem("g2_sword");
        if (!found("g2_sword")) root().pickUp(at("g2_sword"));
    });
}

}  // namespace fc
