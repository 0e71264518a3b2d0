#include "g3_r4guan.h"

#include "MainGame.h"

namespace fc {

namespace {
constexpr int kWheelRises = 17, kOpen = 20;
}

void g3_r4guan::setup() {
    setFrameScript(kWheelRises, [this] { root().hideIfFound(at("g3_sun")); });
    holdAtEnd(kOpen, "g3_sun");
    setFrameScript(2, [this] { at("area2").setOnClick([this] { gotoAndPlay(3); }); });
    if (used("g3_statue")) {
        gotoAndStop(2);
        return;
    }
    useItemOn("area1", "g3_statue", 107, [this] { gotoAndStop(2); });
}

}  // namespace fc
