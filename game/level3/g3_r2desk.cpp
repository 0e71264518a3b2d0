/*
 * Once the eye is in, frame 2 fills the card with the root's eye_p values, the same ones g3_r1zu
 * checks, and keeps it hidden until area2 is clicked.
 */
#include "g3_r2desk.h"

#include "MainGame.h"

namespace fc {

void g3_r2desk::setup() {
    setFrameScript(2, [this] {
        MainGame& r = root();
        showIf("eyeshow", false);
        showFrame("eyeshow/p1", r.eye_p1);
        showFrame("eyeshow/p2", r.eye_p2);
        showFrame("eyeshow/p3", r.eye_p3);
        at("area2").setOnClick([this] { showIf("eyeshow", true); });
        at("eyeshow").setOnClick([this] { showIf("eyeshow", false); });
    });
    openedBy("area1", "g3_eye", 89, 2);
}

}  // namespace fc
