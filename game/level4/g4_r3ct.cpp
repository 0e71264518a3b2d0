/*
 * Each click steps one wheel, stores the digit in the root and compares all four with the panel's
 * code; a match opens the lock for good.
 */
#include "g4_r3ct.h"

#include "MainGame.h"
#include "NumberLock.h"

namespace fc {

namespace {
std::string wheel(int w) {
    return "box/p" + std::to_string(w);
}
int& setting(MainGame& r, int w) {
    // Wheels count from 1, so w = 3 gives g4ct_3.
    int* wheels[4] = {&r.g4ct_1, &r.g4ct_2, &r.g4ct_3, &r.g4ct_4};
    return *wheels[w - 1];
}
bool codeSet(const MainGame& r) {
    return r.g4ct_1 == r.g4guict_p1 && r.g4ct_2 == r.g4guict_p2 && r.g4ct_3 == r.g4guict_p3 &&
           r.g4ct_4 == r.g4guict_p4;
}
}  // namespace

void g4_r3ct::setup() {
    setFrameScript(2, [this] {
        // Open: the wheels are dead (the box greys them).
        for (int w = 1; w <= 4; ++w) at(wheel(w)).setOnClick(nullptr);
        offerItem("g4_cube");
    });
    showNumberLock(*this, root());
    for (int w = 1; w <= 4; ++w) at(wheel(w)).setOnClick([this, w] { advance(w); });
    // Must follow the wiring above, as frame 2's script removes the wheels' click handlers.
    if (root().g4_r3ctop == 1) gotoAndStop(2);
}

void g4_r3ct::advance(int w) {
    MainGame& r = root();
    if (r.g4_r3ctop != 0) return;
    // A reference, so the step below changes the root's own digit.
    int& digit = setting(r, w);
    digit = nextInCycle(digit, 9);
    at(wheel(w) + "/t").setText(std::to_string(digit));
    if (!codeSet(r)) return;
    r.g4_r3ctop = 1;
    gotoAndStop(2);
}

}  // namespace fc
