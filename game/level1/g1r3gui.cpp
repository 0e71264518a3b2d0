/*
 * Shows the arrows as r3guitop left them and opens on frame 2, with g1_wood, once that puzzle has
 * set g1r3gui_op.
 */
#include "g1r3gui.h"

#include "MainGame.h"
#include "SceneBase.h"

namespace fc {

void g1r3gui::setup() {
    MainGame& r = root();
    int arrows[4] = {r.arr_i1, r.arr_i2, r.arr_i3, r.arr_i4};
    for (int i = 0; i < 4; ++i) showFrame("a" + std::to_string(i + 1), arrows[i]);
    at("area1").setOnClick([this] {
        if (SceneBase* s = scene()) s->puzzleJump("r3guitop");
    });
    setFrameScript(2, [this] { offerItem("g1_wood"); });
    if (r.g1r3gui_op == 1) gotoAndStop(2);
}

}  // namespace fc
