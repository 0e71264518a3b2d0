/*
 * The middle dial sits inside the knob, hence its longer path.
 */
#include "g4_r2gui.h"

#include "CabinetDials.h"

namespace fc {

void g4_r2gui::setup() {
    showCabinetDials(*this, root(), {"d1/n", "knob/d/n", "d3/n"});
}

}  // namespace fc
