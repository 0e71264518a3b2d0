#include "g2r2t1.h"

namespace fc {

void g2r2t1::setup() {
    // The spire and the niche above it are things: placing the spire opens the niche at once.
    openedBy("area", "g2_t", 59, 2);
}

}  // namespace fc
