/*
 * Offers the axe as soon as the compartment is set up.
 */
#include "g3_r1panct.h"

namespace fc {

void g3_r1panct::setup() {
    offerItem("g3_axe");
}

}  // namespace fc
