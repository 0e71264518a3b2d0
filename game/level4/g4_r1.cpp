/*
 * Derives the door and the scroll from item state at setup; a click on the open door leaves level
 * 4.
 */
#include "g4_r1.h"

#include "MainGame.h"

namespace fc {

void g4_r1::setup() {
    showIf("dooropen", used("g4_doorkey"));
    showIf("paper", !found("g4_paper"));
    useItemOn(
        "doorlock", "g4_doorkey", 150, [this] { showIf("dooropen", true); }, 149);
    at("dooropen").setOnClick([this] { root().levelExit(4); });
}

}  // namespace fc
