#include "R2guitop2.h"

namespace fc {

void R2guitop2::setup() {
    // Looked into, the chest stands open for the visit (the thing g1_topbox shows it).
    propose("open");
    emptyOnceFound("g1_key1");
}

}  // namespace fc
