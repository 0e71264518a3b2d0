#include "g4_r3tai.h"

#include "SceneBase.h"

namespace fc {

namespace {
constexpr int kOpen = 15;
}

void g4_r3tai::setup() {
    setFrameScript(kOpen, [this] {
        stop();
        at("r3taitop").setOnClick([this] {
            if (SceneBase* s = scene()) s->puzzleJump("r3-taitop");
        });
    });
    placeThenPressPerVisit("area1", "g4_man", 145, "area2", 3);
    // Once the key is out of the tile box the pedestal stays open (its thing shows it so in
    // every view), and its open door leads up to the tiles at once.
    if (used("g4_man") && found("g4_doorkey")) gotoAndStop(kOpen);
}

}  // namespace fc
