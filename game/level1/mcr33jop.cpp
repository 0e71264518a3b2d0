/*
 * Shows the weapon until g1_wuqi has been found.
 */
#include "mcr33jop.h"

namespace fc {

void mcr33jop::setup() {
    showIf("wuqi", !found("g1_wuqi"));
}

}  // namespace fc
