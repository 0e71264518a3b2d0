#include "g2r4.h"

#include "MainGame.h"

namespace fc {

void g2r4::setup() {
    MainGame& r = root();
    showDigits();
    showIf("doorop", used("g2_doorkey"));
    useItemOn("area1", "g2_doorkey", 72, [this] { showIf("doorop", true); });
    at("doorop").setOnClick([this] { root().levelExit(2); });
    // What the close-ups of this wall have become.
    showIf("maya", used("g2_maya"));
    showIf("nail", !used("g2_tongs"));
    showIf("sboxop", used("g2_tongs"));
    auto knobs = lockKnobs(r);
    for (int n = 1; n <= 5; ++n) showFrame("sboxop/k" + std::to_string(n), *knobs[n - 1]);
    showIf("sboxop/k3", used("g2_bang"));
    showIf("lamp", r.sbox_lt == 1);
    showIf("boxop", r.g2r4box_op == 1);
    // The number lock's own lamp: dark until the knob lock powers it, gone once it is open.
    showIf("boxlamp_off", r.g2r4box_op != 1);
    showIf("boxlamp", r.sbox_lt == 1 && r.g2r4box_op != 1);
    showIf("floorop", used("g2_hole"));
    showIf("brickop", used("g2_brick"));
}

}  // namespace fc
