/*
 * The digits are the ones g4_r3ct compares its wheels with.
 */
#include "g4_r2tan.h"

#include "NumberLock.h"

namespace fc {

void g4_r2tan::setup() {
    showLockCode(*this, root());
}

}  // namespace fc
