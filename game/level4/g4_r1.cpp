#include "g4_r1.h"

#include "MainGame.h"

namespace fc {

void g4_r1::setup() {
    showIf("wing", used("g4_wing"));
    showIf("dooropen", used("g4_doorkey"));
    showFrame("lid", used("g4_mallet") ? 2 : 1);
    useItemOn(
        "doorlock", "g4_doorkey", 150, [this] { showIf("dooropen", true); }, 149);
    at("dooropen").setOnClick([this] { root().levelExit(4); });
}

}  // namespace fc
