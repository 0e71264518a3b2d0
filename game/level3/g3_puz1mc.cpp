/*
 * Appends the button's symbol to the shared g3_sybs record, which g3_r3wall compares with its
 * solution.
 */
#include "g3_puz1mc.h"

#include "MainGame.h"

namespace fc {

void g3_puz1mc::setup() {
    setFrameScript(kLit, [this] {
        if (root().g3_btn_lt == 1) stop();
    });
    at("area1").setOnClick([this] {
        if (root().g3_btn_lt == 1) return;
        root().g3_sybs += st;
        gotoAndPlay(2);
    });
}

}  // namespace fc
