#include "g2r1st.h"

#include "MainGame.h"
#include "g2_mc_sword.h"

namespace fc {

namespace {
constexpr int kWheelValues = 10;
}

bool g2r1st::matches() const {
    MainGame& r = root();
    return r.bilu_c1 == r.bilu_p1 && r.bilu_c2 == r.bilu_p2 && r.bilu_c3 == r.bilu_p3;
}

void g2r1st::setup() {
    // The wheels are things: a click turns the stone's value and the wheel shows it.
    for (int i = 0; i < 3; ++i) {
        at("t" + std::to_string(i + 1)).setOnClick([this, i] {
            int* value = stoneWheels(root())[i];
            *value = nextInCycle(*value, kWheelValues);
            if (!matches()) return;
            root().g2st_op = 1;
            at("sword").gotoAndPlay(2);
        });
    }
    if (found("g2_sword") || root().g2st_op == 1) showFrame("sword", g2_mc_sword::kReleased);
}

}  // namespace fc
