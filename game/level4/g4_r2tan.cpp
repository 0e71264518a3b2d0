/*
 * Shows the child "st0" only when "g4_pick" counts as used, decided once at setup.
 */
#include "g4_r2tan.h"

namespace fc {

void g4_r2tan::setup() {
    showIf("st0", used("g4_pick"));
}

}  // namespace fc
