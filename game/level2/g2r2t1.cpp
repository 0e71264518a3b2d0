#include "g2r2t1.h"

namespace fc {

void g2r2t1::setup() {
    placeOn("area", "g2_t", 59);
}

}  // namespace fc
