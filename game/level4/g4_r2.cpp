#include "g4_r2.h"

namespace fc {

void g4_r2::setup() {
    showIf("st0", used("g4_pick"));
    showIf("yhandle", used("g4_yhandle"));
    showIf("knob", used("g4_handle"));
}

}  // namespace fc
