#include "mc_r2_tongs.h"

namespace fc {

namespace {
constexpr int kSteps = 6;
}

void mc_r2_tongs::setup() {
    // Forward up to the last step; back down to the first, one step at a time on every step.
    at("area1").setOnClick([this] {
        if (currentFrame() < kSteps) gotoAndStop(currentFrame() + 1);
    });
    at("area2").setOnClick([this] {
        if (currentFrame() > 1) gotoAndStop(currentFrame() - 1);
    });
    setFrameScript(kSteps, [this] { offerItem("g1_salun"); });
    // From the steps above it the wheel is only seen, until it is taken.
    for (int step = 1; step < kSteps; ++step)
        setFrameScript(step, [this] { showIf("far_wheel", !found("g1_salun")); });
}

}  // namespace fc
