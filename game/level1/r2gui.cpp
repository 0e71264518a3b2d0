#include "r2gui.h"

#include "SceneBase.h"

namespace fc {

void r2gui::setup() {
    at("guiHandle").setOnClick([this] { gotoAndStop(2); });
    at("guice").setOnClick([this] {
        if (SceneBase* s = scene()) s->puzzleJump("r2guice");
    });
}

}  // namespace fc
