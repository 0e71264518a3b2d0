/*
 * Moves from frame 1 to frame 2 on a click, where g1_doorkey is offered.
 */
#include "brickmove.h"

namespace fc {

void brickmove::setup() {
    setFrameScript(2, [this] { offerItem("g1_doorkey"); });
    at("area1").setOnClick([this] { gotoAndStop(2); });
}

}  // namespace fc
