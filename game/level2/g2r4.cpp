#include "g2r4.h"

#include "MainGame.h"

namespace fc {

void g2r4::setup() {
    // Everything on this wall is a thing; the exit door opens with the key here.
    exitDoor("area1", "doorop");
}

}  // namespace fc
