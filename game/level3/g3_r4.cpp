/*
 * Draws the wall from the found and used items and the cut vines, and lets the door key open the
 * lock, after which frame 2 offers the level exit.
 */
#include "g3_r4.h"

#include "MainGame.h"

namespace fc {

void g3_r4::setup() {
    MainGame& r = root();
    setFrameScript(2, [this] { at("doorop").setOnClick([this] { root().levelExit(3); }); });
    showIf("statue", used("g3_statue"));
    showIf("ststatue", !found("g3_statue"));  // still standing by the stone
    showIf("teng1", r.g3_teng1 != 1);
    showIf("teng2", r.g3_teng2 != 1);
    showIf("ctop", found("g3_doorkey"));
    for (const char* placed : {"star", "sun", "moon"})
        showIf(placed, used(std::string("g3_") + placed));
    openedBy("lock", "g3_doorkey", 114, 2, 96);
}

}  // namespace fc
