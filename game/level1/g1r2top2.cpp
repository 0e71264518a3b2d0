/*
 * Offers g1_bricks, which g1r1doorfront later takes on its frame 1.
 */
#include "g1r2top2.h"

namespace fc {

void g1r2top2::setup() {
    offerItem("g1_bricks");
}

}  // namespace fc
