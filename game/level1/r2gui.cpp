#include "r2gui.h"

#include "SceneBase.h"

namespace fc {

void r2gui::setup() {
    // The end of the stick shows beside the cabinet until it is taken.
    showIf("stickend", !found("g1_stick"));
    // The small chest on top stands open once the polished key has opened it.
    showIf("boxop", found("g1_key1"));
    at("guiHandle").setOnClick([this] { gotoAndStop(2); });
    at("guice").setOnClick([this] {
        if (SceneBase* s = scene()) s->puzzleJump("r2guice");
    });
}

}  // namespace fc
