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
    setFrameScript(2, [this] { at("area2").setOnClick([this] { gotoAndStop(3); }); });
    setFrameScript(3, [this] {
        showIf("ledge_bricks", !found("g1_bricks"));
        at("area3").setOnClick([this] { gotoAndStop(4); });
    });
    setFrameScript(4, [this] {
        at("area4").setOnClick([this] {
            if (SceneBase* s = scene()) s->puzzleJump("r2top2");
        });
    });
    if (used("g1_metalpiece2")) gotoAndStop(2);
}

}  // namespace fc
