#include "g3_r2house.h"

namespace fc {

namespace {
constexpr int kOpen = 25;
}

void g3_r2house::setup() {
    holdAtEnd(kOpen, "g3_eye");
    setFrameScript(2, [this] { at("area2").setOnClick([this] { play(); }); });
    proposeOnFrame(3, "opened");
    // Before the ying is in, the door itself answers an item with the wordless no.
    at("door").setOnClick([this] { refuseWithoutWords(); });
    openedBy("area1", "g3_ying", 87, 2);
    // Once the eye is taken nothing more happens here: the door stays open.
    if (found("g3_eye")) gotoAndStop(kOpen);
}

}  // namespace fc
