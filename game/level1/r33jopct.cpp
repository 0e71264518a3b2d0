#include "r33jopct.h"

namespace fc {

void r33jopct::setup() {
    offerItem("g1_wuqi");
}

}  // namespace fc
