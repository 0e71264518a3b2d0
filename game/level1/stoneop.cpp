#include "stoneop.h"

#include "MainGame.h"

namespace fc {

void stoneop::setup() {
    offerItem("g1_huaniu");
    // The slider lies in the drawer (the thing g1_stone_drawer), there only once it is open.
    if (root().stone_op != 1) showIf("g1_huaniu", false);
}

}  // namespace fc
