/*
 * Takes the arrow on frame 1 and then a button code on frame 2, where press collects the digits in
 * entered_.
 */
#include "g1r1frame.h"

namespace fc {

namespace {
constexpr const char* kCode = "4132";
}

void g1r1frame::setup() {
    setFrameScript(2, [this] {
        showIf("r1frameop", false);
        // Each run of this script starts with an empty group.
        entered_.clear();
        for (int n = 1; n <= 4; ++n) {
            showFrame("btn" + std::to_string(n), 1);
            at("btn" + std::to_string(n)).setOnClick([this, n] { press(n); });
        }
    });
    if (used("g1_arrow")) {
        gotoAndStop(2);
        return;
    }
    useItemOn("area1", "g1_arrow", 13, [this] { gotoAndStop(2); });
}

void g1r1frame::press(int n) {
    entered_ += static_cast<char>('0' + n);
    at("btn" + std::to_string(n)).gotoAndPlay(2);
    if (entered_.size() < 4) return;
    // The code goes in by groups of four presses: the fourth opens or clears.
    if (entered_.substr(entered_.size() - 4) == kCode) {
        // entered_ keeps its digits after a hit: a further press of 1 compares 1321, misses and
        // clears, while r1frameop stays shown.
        showIf("r1frameop", true);
        say(21);
        return;
    }
    entered_.clear();
    for (int b = 1; b <= 4; ++b) showFrame("btn" + std::to_string(b), 1);
}

}  // namespace fc
