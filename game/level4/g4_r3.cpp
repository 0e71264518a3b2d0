#include "g4_r3.h"

#include "MainGame.h"

namespace fc {

void g4_r3::setup() {
    showFrame("box", root().g4_r3ctop == 1 ? 2 : 1);
    if (root().g4_r3ctop == 1) showIf("box/cube", !found("g4_cube"));
    // The desk's drawer stays open once the wing has come out of it.
    showIf("drawer", found("g4_wing"));
    showIf("halfy", used("g4_halfy"));
    showIf("man", used("g4_man"));
    showIf("ghost", !used("g4_man"));
}

}  // namespace fc
