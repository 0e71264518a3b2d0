#include "g1r2metal.h"

#include "MainGame.h"

namespace fc {

namespace {
constexpr int kPressed = 17;
}

void g1r2metal::setup() {
    holdAtEnd(kPressed, "g1_metalpiece2");
    if (root().handle_click == 1) {
        gotoAndStop(kPressed);
        return;
    }
    // The press itself (sheet, wrench, screw) is the thing g1_press; here are its spots.
    showIf("handle", used("g1_handle"));
    useItemOn("area1", "g1_metalpiece", 27, [this] { showIf("area1", false); });
    useItemOn("area2", "g1_handle", 28, [this] {
        showIf("handle", true);
        showIf("area2", false);
    });
    at("handle").setOnClick([this] {
        if (!used("g1_metalpiece")) {
            refuseWithoutWords();  // nothing to press yet
            return;
        }
        root().handle_click = 1;
        gotoAndPlay(2);
    });
}

}  // namespace fc
