#include "g4_r3.h"

#include "MainGame.h"
#include "NumberLock.h"

namespace fc {

void g4_r3::setup() {
    showNumberLock(*this, root());
    // The block lies in the open box until it is taken.
    showIf("g4_cube", root().g4_r3ctop == 1 && !found("g4_cube"));
}

}  // namespace fc
