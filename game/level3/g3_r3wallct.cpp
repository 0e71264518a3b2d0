/*
 * Offers the book page as soon as the compartment is set up.
 */
#include "g3_r3wallct.h"

namespace fc {

void g3_r3wallct::setup() {
    offerItem("g3_bookpage");
}

}  // namespace fc
