/*
 * Leaves the whole close-up to emptyOnceFound, keyed on g1_stick.
 */
#include "r2guice.h"

namespace fc {

void r2guice::setup() {
    emptyOnceFound("g1_stick");
}

}  // namespace fc
