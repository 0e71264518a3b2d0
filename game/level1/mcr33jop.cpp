#include "mcr33jop.h"

#include "MainGame.h"

namespace fc {

void mcr33jop::setup() {
    // Seen from the wall, the weapon lies in the compartment once it is open, until taken.
    showIf("g1_wuqi", root().r3j_op == 1 && !found("g1_wuqi"));
}

}  // namespace fc
