#include "g2r2win.h"

#include "MainGame.h"

namespace fc {

void g2r2win::setup() {
    // The shutter hangs on springs: held up it shows the code, and it drops shut again once
    // the window is left, so the visit says whether it is up.
    setFrameScript(1, [this] {
        at("area1").setOnClick([this] {
            propose("up");
            gotoAndStop(2);
        });
    });
    setFrameScript(2, [this] {
        MainGame& r = root();
        at("pwd1").setText(std::to_string(r.box_p1) + " " + std::to_string(r.box_p2) + " " +
                           std::to_string(r.box_p3) + " " + std::to_string(r.box_p4));
        at("area2").setOnClick([this] {
            propose("");
            gotoAndStop(1);
        });
    });
}

}  // namespace fc
