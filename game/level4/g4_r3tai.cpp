/*
 * Takes "g4_man" at "area1" and a press on "area2"; at frame 15 the clip stops and "r3taitop"
 * becomes the way into the view "r3-taitop".
 */
#include "g4_r3tai.h"

#include "SceneBase.h"

namespace fc {

void g4_r3tai::setup() {
    setFrameScript(15, [this] {
        stop();
        at("r3taitop").setOnClick([this] {
            if (SceneBase* s = scene()) s->puzzleJump("r3-taitop");
        });
    });
    placeThenPress("area1", "g4_man", 145, "area2", 3);
}

}  // namespace fc
