#include "g1rtopwin.h"

#include "MainGame.h"
#include "SceneBase.h"

namespace fc {

void g1rtopwin::setup() {
    setFrameScript(1, [this] {
        at("area1").setOnClick([this] {
            if (selected("g1_metalpiece2")) {
                root().consume_item("g1_metalpiece2");
                say(32);
                gotoAndStop(2);
            } else if (selected("g1_metalpiece")) {
                say(33);
            } else {
                say(31);
            }
        });
    });
    auto ledge = [this] { showIf("ledge_bricks", !found("g1_bricks")); };
    setFrameScript(2, [this] { at("area2").setOnClick([this] { gotoAndStop(3); }); });
    // The leaf swung half open and open is this visit's doing (the things g1_window and
    // g1_shutter show it).
    setFrameScript(3, [this, ledge] {
        propose("ajar");
        ledge();
        at("area3").setOnClick([this] { gotoAndStop(4); });
    });
    setFrameScript(4, [this, ledge] {
        propose("open");
        ledge();
        at("area4").setOnClick([this] {
            if (SceneBase* s = scene()) s->puzzleJump("r2top2");
        });
    });
    // Unscrewed, the leaf is shut again on every visit until the bricks are taken from the
    // ledge; then nothing more can happen there and it stands open.
    if (used("g1_metalpiece2")) gotoAndStop(found("g1_bricks") ? 4 : 2);
}

}  // namespace fc
