#include "g3_r1wallbox.h"

#include "MainGame.h"

namespace fc {

void g3_r1wallbox::setup() {
    setFrameScript(2, [this] {
        useItemOn(
            "area2", "g3_shovel", 83, [this] { gotoAndStop(3); }, 85);
    });
    setFrameScript(3, [this] { offerItem("g3_ying"); });
    if (root().g3_shovelst == 1) {
        gotoAndStop(used("g3_shovel") ? 3 : 2);
        return;
    }
    // The first use only clears the plaster: the trowel stays in the bar, still selected.
    at("area1").setOnClick([this] {
        if (!selected("g3_shovel")) {
            say(84);
            return;
        }
        root().g3_shovelst = 1;
        say(82);
        gotoAndStop(2);
    });
}

}  // namespace fc
