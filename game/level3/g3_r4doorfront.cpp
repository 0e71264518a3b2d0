/*
 * Frame 1 passes clicks to the axe clip, frame 2 takes the door key and frame 3 leaves the level;
 * setup jumps to the frame that matches the progress so far.
 */
#include "g3_r4doorfront.h"

#include "MainGame.h"
#include "g3_axemv.h"

namespace fc {

void g3_r4doorfront::setup() {
    setFrameScript(1, [this] {
        at("area1").setOnClick([this] {
            if (auto* axe = at("axemv").as<g3_axemv>()) axe->cut(g3_axemv::kDoor);
        });
    });
    setFrameScript(2, [this] {
        useItemOn(
            "lock", "g3_doorkey", 114, [this] { gotoAndStop(3); }, 96);
    });
    setFrameScript(3, [this] { at("doorop").setOnClick([this] { root().levelExit(3); }); });
    if (used("g3_doorkey"))
        gotoAndStop(3);
    else if (root().g3_teng2 == 1)
        gotoAndStop(2);
}

}  // namespace fc
