#include "g1r4.h"

#include "MainGame.h"

namespace fc {

void g1r4::setup() {
    showIf("wq", used("g1_wuqi"));
    showIf("tfg", used("g1_pick"));
    // The cabinet's compartment stays open once the sixteen buttons have opened it.
    showIf("ctop", root().g1r4gui_op == 1);
}

}  // namespace fc
