#include "g4_r2.h"

#include "CabinetDials.h"

namespace fc {

void g4_r2::setup() {
    showCabinetDials(*this, root(), {"d1/n", "knob/d/n", "d3/n"});
}

}  // namespace fc
