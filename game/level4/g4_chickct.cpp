/*
 * Offers the metal stick as soon as the compartment is set up.
 */
#include "g4_chickct.h"

namespace fc {

void g4_chickct::setup() {
    offerItem("g4_metalstick");
}

}  // namespace fc
