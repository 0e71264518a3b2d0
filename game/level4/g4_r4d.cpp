#include "g4_r4d.h"

#include "MainGame.h"

namespace fc {

namespace {
constexpr int kInstalled = 2, kOpen = 30;
}

void g4_r4d::setup() {
    setFrameScript(kInstalled, [this] {
        at("area2").setOnClick([this] {
            // Remembered at the press: leaving during the animation still finds it done.
            root().g4mtk_click = 1;
            gotoAndPlay(3);
        });
    });
    setFrameScript(kOpen, [this] {
        stop();
        takeFromPlace("area3", "g4_man", "");
    });
    if (used("g4_metalstick")) {
        gotoAndStop(root().g4mtk_click == 1 ? kOpen : kInstalled);
        return;
    }
    useItemOn("area1", "g4_metalstick", 144, [this] { gotoAndStop(kInstalled); });
}

}  // namespace fc
