/*
 * Takes the door's foot through three frames: bricks on 1, boards on 2, the way to doorin on 3.
 */
#include "g1r1doorfront.h"

#include "SceneBase.h"

namespace fc {

void g1r1doorfront::setup() {
    setFrameScript(1, [this] {
        useItemOn(
            "area1", "g1_bricks", 41,
            [this] {
                showIf("area1", false);
                gotoAndStop(2);
            },
            39);
    });
    setFrameScript(2, [this] {
        useItemOn("area2", "g1_wood", 37, [this] {
            showIf("area2", false);
            gotoAndStop(3);
        });
    });
    setFrameScript(3, [this] {
        at("area3").setOnClick([this] {
            if (SceneBase* s = scene()) s->puzzleJump("doorin");
        });
    });
    // Resumes at the step already reached. Boards count only on top of bricks, so wood used
    // without bricks would still give frame 1.
    bool bricks = used("g1_bricks");
    int frame = bricks && used("g1_wood") ? 3 : bricks ? 2 : 1;
    if (frame > 1) gotoAndStop(frame);
}

}  // namespace fc
