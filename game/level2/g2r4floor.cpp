/*
 * Reopens on frame 2 once the pickax is used; until then, using it starts `hoemv`.
 */
#include "g2r4floor.h"

namespace fc {

void g2r4floor::setup() {
    setFrameScript(2, [this] { offerItem("g2_gin"); });
    if (used("g2_hole")) {
        gotoAndStop(2);
        return;
    }
    useItemOn("area1", "g2_hole", 64, [this] { at("hoemv").gotoAndPlay(2); });
}

}  // namespace fc
