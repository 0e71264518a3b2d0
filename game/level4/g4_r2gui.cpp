/*
 * Shows the knob once g4_handle is used and turns the dials to the root's angles.
 */
#include "g4_r2gui.h"

#include "CabinetDials.h"

namespace fc {

void g4_r2gui::setup() {
    showIf("yhandle", used("g4_handle"));
    showCabinetDials(*this, root(), {"d1/n", "yhandle/d/n", "d3/n"});
}

}  // namespace fc
