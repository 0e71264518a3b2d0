/*
 * Turns the five knob positions kept in the root and lights the lock once they are all right;
 * `turnKnob` holds the turning rule apart from the clip.
 */
#include "g2r4sbox.h"

#include "MainGame.h"

namespace fc {

namespace {
constexpr int kPositions = 12;
std::string knob(int n) {
    return "b" + std::to_string(n);
}
}  // namespace

void turnKnob(std::array<int*, 5> knobs, int n) {
    int& turned = *knobs[n - 1];
    turned = nextInCycle(turned, kPositions);
    // From 4, 1, 12, 7, 10, turning knob 3 takes it from 12 to 1 and leaves knob 2 at 1.
    if (n > 1) {
        int& left = *knobs[n - 2];
        left = left > 1 ? left - 1 : 1;
    }
}

void g2r4sbox::setup() {
    setFrameScript(2, [this] {
        showKnobs();
        for (int n = 1; n <= 5; ++n) at(knob(n)).setOnClick([this, n] { onKnob(n); });
        showIf("sboxlt", root().sbox_lt == 1);
        bool placed = used("g2_bang");
        showIf("b3", placed);
        showIf("area2", !placed);
        useItemOn("area2", "g2_bang", 63, [this] {
            showIf("b3", true);
            showIf("area2", false);
        });
    });
    openedBy("area1", "g2_tongs", 62, 2);
}

void g2r4sbox::showKnobs() {
    auto knobs = lockKnobs(root());
    for (int n = 1; n <= 5; ++n) showFrame(knob(n), *knobs[n - 1]);
}

void g2r4sbox::onKnob(int n) {
    // No knob turns until `g2_bang` has filled the gap at knob 3.
    if (!used("g2_bang")) return;
    auto knobs = lockKnobs(root());
    turnKnob(knobs, n);
    showKnobs();
    // Solved when each knob stands at 4 or 10, in any mix.
    for (int* k : knobs)
        if (*k != 4 && *k != 10) return;
    root().sbox_lt = 1;
    showIf("sboxlt", true);
    say(58);
}

}  // namespace fc
