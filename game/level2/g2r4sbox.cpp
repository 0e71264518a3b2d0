#include "g2r4sbox.h"

#include "MainGame.h"

namespace fc {

namespace {
constexpr int kPositions = 12;
}  // namespace

bool turnKnob(std::array<int*, 5> knobs, int n) {
    int& turned = *knobs[n - 1];
    turned = nextInCycle(turned, kPositions);
    if (n == 1) return false;
    int& left = *knobs[n - 2];
    if (left == 1) return true;
    --left;
    return false;
}

void g2r4sbox::setup() {
    // The box, its lamp and its knobs are things; the knobs show the lock's values.
    setFrameScript(2, [this] {
        for (int n = 1; n <= 5; ++n)
            at("b" + std::to_string(n)).setOnClick([this, n] { onKnob(n); });
        showIf("area2", !used("g2_bang"));
        useItemOn("area2", "g2_bang", 63, [this] { showIf("area2", false); });
    });
    openedBy("area1", "g2_tongs", 62, 2);
}

void g2r4sbox::onKnob(int n) {
    if (!used("g2_bang")) {  // the knobs are stuck until the capsule is in
        refuseWithoutWords();
        return;
    }
    auto knobs = lockKnobs(root());
    if (turnKnob(knobs, n)) {
        // The left knob sits on its catch: the catch flashes where it holds it.
        Clip& flash = at("catch" + std::to_string(n - 1));
        flash.set(Prop::Alpha, 1);
        flash.tween(Prop::Alpha, 0, 0.4);
    }
    for (int* k : knobs)
        if (*k != 4 && *k != 10) return;
    root().sbox_lt = 1;
    say(58);
}

}  // namespace fc
