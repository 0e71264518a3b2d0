/*
 * Offers the star as soon as the close-up is set up.
 */
#include "g3_r2floor.h"

namespace fc {

void g3_r2floor::setup() {
    offerItem("g3_star");
}

}  // namespace fc
