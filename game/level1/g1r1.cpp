/*
 * Shows the wall's doorop clip only once g1_doorkey has been used.
 */
#include "g1r1.h"

namespace fc {

void g1r1::setup() {
    showIf("doorop", used("g1_doorkey"));
}

}  // namespace fc
