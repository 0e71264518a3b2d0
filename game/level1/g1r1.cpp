#include "g1r1.h"

namespace fc {

void g1r1::setup() {
    bool bricks = used("g1_bricks");
    showFrame("doorwu", bricks && used("g1_wood") ? 3 : bricks ? 2 : 1);
    showIf("doorop", used("g1_doorkey"));
}

}  // namespace fc
