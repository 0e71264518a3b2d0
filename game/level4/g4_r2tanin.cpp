#include "g4_r2tanin.h"

#include "MainGame.h"

namespace fc {

namespace {
constexpr int kRaised = 10;
}

void g4_r2tanin::setup() {
    // Nothing is remembered: every visit starts closed and the button is pressed again.
    setFrameScript(kRaised, [this] {
        stop();
        MainGame& r = root();
        int digits[4] = {r.g4guict_p1, r.g4guict_p2, r.g4guict_p3, r.g4guict_p4};
        for (int i = 0; i < 4; ++i)
            at("p" + std::to_string(i + 1) + "/t").setText(std::to_string(digits[i]));
    });
    at("btn").setOnClick([this] { gotoAndPlay(2); });
}

}  // namespace fc
