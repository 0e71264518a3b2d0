#include "g2r2t1.h"

namespace fc {

void g2r2t1::setup() {
    // The niche in view above the mechanism opens as soon as the spire is in place.
    showNiche("niche_door", "niche_hand");
    setFrameScript(2, [this] { showNiche("niche_door", "niche_hand"); });
    openedBy("area", "g2_t", 59, 2);
}

}  // namespace fc
