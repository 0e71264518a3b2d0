#include "g1r4.h"

namespace fc {

void g1r4::setup() {
    showIf("wq", used("g1_wuqi"));
    showIf("tfg", used("g1_pick"));
}

}  // namespace fc
