#include "mcr2press.h"

#include "MainGame.h"

namespace fc {

void mcr2press::setup() {
    // Seen from the wall, the pressed sheet lies on the press's bed until taken, as close up.
    showIf("g1_metalpiece2", root().handle_click == 1 && !found("g1_metalpiece2"));
}

}  // namespace fc
