#include "g3_r4guan.h"

#include "MainGame.h"

namespace fc {

namespace {
constexpr int kWheelRises = 17, kOpen = 20;
}

void g3_r4guan::setup() {
    setFrameScript(kWheelRises, [this] { root().hideIfFound(at("g3_sun")); });
    holdAtEnd(kOpen, "g3_sun");
    setFrameScript(2, [this] {
        at("area2").setOnClick([this] {
            propose("opened");
            gotoAndPlay(3);
        });
    });
    openedBy("area1", "g3_statue", 107, 2);
    root().hideIfFound(at("g3_statue"));  // still standing on the floor by the stone
    // Once the sun is taken nothing more happens here: the pedestal stays open.
    if (found("g3_sun")) gotoAndStop(kOpen);
}

}  // namespace fc
