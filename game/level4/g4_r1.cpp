#include "g4_r1.h"

#include "MainGame.h"

namespace fc {

void g4_r1::setup() {
    showIf("wing", used("g4_wing"));
    showIf("dooropen", used("g4_doorkey"));
    showIf("paper", !found("g4_paper"));
    // The lid has been opened once its star plate was taken.
    showFrame("lid", found("g4_stars") ? 3 : used("g4_mallet") ? 2 : 1);
    useItemOn(
        "doorlock", "g4_doorkey", 150, [this] { showIf("dooropen", true); }, 149);
    at("dooropen").setOnClick([this] { root().levelExit(4); });
}

}  // namespace fc
