#include "g4_r3.h"

#include "MainGame.h"

namespace fc {

void g4_r3::setup() {
    showFrame("box", root().g4_r3ctop == 1 ? 2 : 1);
    showIf("halfy", used("g4_halfy"));
    showIf("man", used("g4_man"));
}

}  // namespace fc
