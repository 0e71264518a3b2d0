#include "g2_r3desk.h"

namespace fc {

namespace {
constexpr int kDrawers = 6;
constexpr int kHandleDrawer = 4;
}  // namespace

void g2_r3desk::setup() {
    // Each frame has its own set of drawer fronts (all but the open drawer's), so every frame
    // wires the fronts it holds.
    for (int frame = 1; frame <= kDrawers + 1; ++frame) {
        setFrameScript(frame, [this, frame] {
            for (int n = 1; n <= kDrawers; ++n)
                if (Clip* front = child("ct" + std::to_string(n)))
                    front->setOnClick([this, n] { gotoAndStop(n + 1); });
            if (frame > 1) at("ctclose").setOnClick([this] { gotoAndStop(1); });
            if (frame == kHandleDrawer + 1) offerItem("g2_wood");
        });
    }
}

}  // namespace fc
