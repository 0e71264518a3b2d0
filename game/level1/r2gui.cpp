#include "r2gui.h"

#include "SceneBase.h"

namespace fc {

void r2gui::setup() {
    // The end of the stick (the thing g1_wardrobe_gap) lies beside the cabinet until it is
    // taken; it and the gap lead into the gap.
    showIf("stickend", !found("g1_stick"));
    // The door opened is this visit's doing (the thing g1_wardrobe shows it): the next visit
    // finds it shut again.
    proposeOnFrame(2, "open");
    at("guiHandle").setOnClick([this] { gotoAndStop(2); });
    for (const char* spot : {"guice", "stickend"})
        at(spot).setOnClick([this] {
            if (SceneBase* s = scene()) s->puzzleJump("r2guice");
        });
}

}  // namespace fc
