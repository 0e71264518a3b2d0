/*
 * Copies dial angles and code digits from the root at setup.
 */
#include "g4_r2.h"

#include "CabinetDials.h"
#include "NumberLock.h"

namespace fc {

void g4_r2::setup() {
    showCabinetDials(*this, root(), {"d1/n", "knob/d/n", "d3/n"});
    showLockCode(*this, root());
}

}  // namespace fc
