#include "g4_r2guitop.h"

#include "CabinetDials.h"
#include "MainGame.h"

namespace fc {

void g4_r2guitop::setup() {
    MainGame& r = root();
    setFrameScript(2, [this] { offerItem("g4_pick"); });
    showCabinetDials(*this, r, {"q1", "q2", "q3"});
    // Each dial turns its neighbours too; the outer two need the knob in the middle.
    at("q1").setOnClick([this] {
        if (used("g4_handle")) turn(90, 90, -90);
    });
    at("q2").setOnClick([this] { turn(90, 90, 0); });
    at("q3").setOnClick([this] {
        if (used("g4_handle")) turn(-90, 90, 90);
    });
    if (r.g4_r2guiop == 1) {
        gotoAndStop(2);
        return;
    }
    watch(
        500, [this] { return root().g4_y1 == 0 && root().g4_y2 == 0 && root().g4_y3 == 0; },
        [this] {
            say(137);
            root().g4_r2guiop = 1;
            gotoAndStop(2);
        });
    // The knob's face (q2) turns above its side (q2base), which stays put.
    auto fitted = [this](bool knob) {
        showIf("q2", knob);
        showIf("q2base", knob);
        showIf("area1", !knob);
    };
    fitted(used("g4_handle"));
    useItemOn("area1", "g4_handle", 147, [fitted] { fitted(true); });
}

void g4_r2guitop::turn(double d1, double d2, double d3) {
    MainGame& r = root();
    // Once solved, clicks no longer change the stored angles.
    if (r.g4_r2guiop != 0) return;
    // A zero leaves that dial untouched: q2 passes 90, 90, 0, so q3 keeps its angle.
    if (d1 != 0) r.g4_y1 = quarterTurn("q1", d1);
    if (d2 != 0) r.g4_y2 = quarterTurn("q2", d2);
    if (d3 != 0) r.g4_y3 = quarterTurn("q3", d3);
}

}  // namespace fc
