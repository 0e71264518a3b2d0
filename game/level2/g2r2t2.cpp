/*
 * Goes straight to frame 2 and its `g2_hand` once `g2_t` is used.
 */
#include "g2r2t2.h"

namespace fc {

void g2r2t2::setup() {
    setFrameScript(2, [this] { offerItem("g2_hand"); });
    if (used("g2_t")) gotoAndStop(2);
}

}  // namespace fc
