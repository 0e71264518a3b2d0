/*
 * Frame 2 holds the installed button; clicking it leads to the moon on frame 3.
 */
#include "g3_r1wall.h"

namespace fc {

void g3_r1wall::setup() {
    setFrameScript(2, [this] { at("szbtn").setOnClick([this] { gotoAndStop(3); }); });
    setFrameScript(3, [this] { offerItem("g3_moon"); });
    openedBy("area1", "g3_szbtn", 103, 2);
}

}  // namespace fc
