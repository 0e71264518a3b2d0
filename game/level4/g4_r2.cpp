/*
 * Shows the wall's installed parts from the used items and turns its dials to the root's angles.
 */
#include "g4_r2.h"

#include "CabinetDials.h"

namespace fc {

void g4_r2::setup() {
    showIf("st0", used("g4_pick"));
    showIf("yhandle", used("g4_yhandle"));
    showIf("knob", used("g4_handle"));
    showCabinetDials(*this, root(), {"d1/n", "knob/d/n", "d3/n"});
}

}  // namespace fc
