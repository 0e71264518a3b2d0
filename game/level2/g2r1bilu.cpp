#include "g2r1bilu.h"

namespace fc {

void g2r1bilu::setup() {
    placeOn("area1", "g2_hand", 60);
}

}  // namespace fc
