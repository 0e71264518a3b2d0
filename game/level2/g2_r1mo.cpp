#include "g2_r1mo.h"

namespace fc {

namespace {
constexpr int kTurned = 25;
constexpr int kTurnStarts = 3;
}  // namespace

void g2_r1mo::setup() {
    // A turn replayed once the compass is out leaves the drawer open, as the mill shows it.
    setFrameScript(kTurnStarts, [this] {
        bool open = found("g2_maya");
        showIf("hatch", !open);
        showIf("holeopen", open);
    });
    placeThenPlay("g2_wood", 55, kTurned, "g2_maya");
}

}  // namespace fc
