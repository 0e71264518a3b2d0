#include "g2r1biluce.h"

namespace fc {

void g2r1biluce::setup() {
    // The slab (a thing) shows the chalked code once the chalk is used.
    openedBy("area1", "g2_chalk", 66, 2);
}

}  // namespace fc
