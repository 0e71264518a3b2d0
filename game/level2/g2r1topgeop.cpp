/*
 * Offers `g2_bang` as soon as the clip is set up.
 */
#include "g2r1topgeop.h"

namespace fc {

void g2r1topgeop::setup() {
    offerItem("g2_bang");
}

}  // namespace fc
