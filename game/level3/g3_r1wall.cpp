#include "g3_r1wall.h"

namespace fc {

void g3_r1wall::setup() {
    setFrameScript(2, [this] {
        at("szbtn").setOnClick([this] {
            propose("pressed");
            gotoAndStop(3);
        });
    });
    setFrameScript(3, [this] { offerItem("g3_moon"); });
    openedBy("area1", "g3_szbtn", 103, 2);
    // Once the moon is taken nothing more happens here: the niche stays open.
    if (found("g3_moon")) gotoAndStop(3);
}

}  // namespace fc
