#include "g3_axemv.h"

#include "ItemsBar.h"
#include "MainGame.h"
#include "SceneBase.h"

namespace fc {

void g3_axemv::setup() {
    setFrameScript(kEnd, [this] {
        stop();
        propose("");
        SceneBase* s = scene();
        if (!s) return;
        // The scene moves whichever close-up is shown; the other one is not built.
        if (Clip* vines = s->child(root().teng_i == kStone ? "g3_r4st" : "r4df"))
            vines->gotoAndStop(2);
    });
}

void g3_axemv::cut(int which) {
    if (!selected("g3_axe")) {
        say(109);
        return;
    }
    MainGame& r = root();
    r.teng_i = which;
    (which == kStone ? r.g3_teng1 : r.g3_teng2) = 1;
    if ((which == kStone ? r.g3_teng2 : r.g3_teng1) == 1) {
        r.consume_item("g3_axe");
    } else {
        // The first cut leaves the axe in its slot, deselected: selecting the selected
        // item again is what deselects it.
        bar().select(*r.item("g3_axe"));
    }
    say(110);
    // While it swings the vines it cuts still stand.
    propose(which == kStone ? "stone" : "door");
    gotoAndPlay(2);
}

}  // namespace fc
