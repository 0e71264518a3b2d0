#include "g2r4.h"

#include "MainGame.h"

namespace fc {

void g2r4::setup() {
    // Everything else on this wall is a thing; the exit door opens with the key here.
    showIf("doorop", used("g2_doorkey"));
    useItemOn("area1", "g2_doorkey", 72, [this] { showIf("doorop", true); });
    at("doorop").setOnClick([this] { root().levelExit(2); });
}

}  // namespace fc
