/*
 * Shows boxop once g1_key1 has been found, as g1r2 does with gtbox.
 */
#include "g1r2guitop.h"

namespace fc {

void g1r2guitop::setup() {
    showIf("boxop", found("g1_key1"));
}

}  // namespace fc
