#include "g4_r2gui.h"

namespace fc {

void g4_r2gui::setup() {
    showIf("yhandle", used("g4_handle"));
}

}  // namespace fc
