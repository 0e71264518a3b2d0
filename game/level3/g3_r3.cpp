/*
 * Numbers this wall's buttons through the close-up's own function, so both views agree.
 */
#include "g3_r3.h"

#include "g3_r3wall.h"

namespace fc {

void g3_r3::setup() {
    g3_r3wall::numberButtons(*this);
}

}  // namespace fc
