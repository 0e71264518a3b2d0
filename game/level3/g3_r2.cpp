/*
 * Hides the star on this wall once it has been found.
 */
#include "g3_r2.h"

#include "MainGame.h"

namespace fc {

void g3_r2::setup() {
    root().hideIfFound(at("g3_star"));
}

}  // namespace fc
