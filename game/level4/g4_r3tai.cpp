#include "g4_r3tai.h"

#include "SceneBase.h"

namespace fc {

namespace {
constexpr int kPlaced = 2, kRisen = 15;
}

void g4_r3tai::setup() {
    setFrameScript(kPlaced, [this] { at("area2").setOnClick([this] { gotoAndPlay(3); }); });
    setFrameScript(kRisen, [this] {
        stop();
        at("r3taitop").setOnClick([this] {
            if (SceneBase* s = scene()) s->puzzleJump("r3-taitop");
        });
    });
    if (used("g4_man")) {
        gotoAndStop(kPlaced);
        return;
    }
    useItemOn("area1", "g4_man", 145, [this] { gotoAndStop(kPlaced); });
}

}  // namespace fc
