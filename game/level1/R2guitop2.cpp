/*
 * Leaves the whole close-up to emptyOnceFound, keyed on g1_key1.
 */
#include "R2guitop2.h"

namespace fc {

void R2guitop2::setup() {
    emptyOnceFound("g1_key1");
}

}  // namespace fc
