#include "g2_r2jiujia.h"

namespace fc {

void g2_r2jiujia::setup() {
    // The pincers drawn on the rack (`qian`) are the spot; their own clip flies to the bar.
    takeFromPlace("qian", "g2_tongs", "");
}

}  // namespace fc
