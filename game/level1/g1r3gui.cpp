/*
 * Frame 1 leads to the r3guitop close-up; a set g1r3gui_op goes straight to frame 2, which offers
 * g1_wood.
 */
#include "g1r3gui.h"

#include "MainGame.h"
#include "SceneBase.h"

namespace fc {

void g1r3gui::setup() {
    MainGame& r = root();
    at("area1").setOnClick([this] {
        if (SceneBase* s = scene()) s->puzzleJump("r3guitop");
    });
    setFrameScript(2, [this] { offerItem("g1_wood"); });
    if (r.g1r3gui_op == 1) gotoAndStop(2);
}

}  // namespace fc
