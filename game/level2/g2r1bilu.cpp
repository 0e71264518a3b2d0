/*
 * Lets `g2_hand` open frame 2 from `area1`.
 */
#include "g2r1bilu.h"

namespace fc {

void g2r1bilu::setup() {
    openedBy("area1", "g2_hand", 60, 2);
}

}  // namespace fc
