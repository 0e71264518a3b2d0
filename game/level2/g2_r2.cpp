#include "g2_r2.h"

#include "MainGame.h"

namespace fc {

void g2_r2::setup() {
    // The pincers hang on the rack until taken in its close-up.
    root().hideIfFound(at("g2_tongs"));
}

}  // namespace fc
