/*
 * Offers g1_metalpiece; g1r1 shows its frameop once that has been found.
 */
#include "g1r1frameop.h"

namespace fc {

void g1r1frameop::setup() {
    offerItem("g1_metalpiece");
}

}  // namespace fc
