/*
 * Lets the stick break the shield, but only after the hammerhead has been fitted to it.
 */
#include "g1r2dun.h"

#include "MainGame.h"

namespace fc {

namespace {
constexpr int kBroken = 60;
}

void g1r2dun::setup() {
    // Comes before the early return, so a revisit that jumps to the last frame has it too.
    holdAtEnd(kBroken, "g1_arrow");
    if (used("g1_stick")) {
        gotoAndStop(kBroken);
        return;
    }
    at("dun").setOnClick([this] {
        if (!selected("g1_stick")) {
            refuseWithoutWords();
            return;
        }
        if (!used("g1_bangtou")) {
            say(10);
            return;
        }
        // Dropped first, so a click during the animation cannot use the stick again.
        at("dun").setOnClick(nullptr);
        root().consume_item("g1_stick");
        say(11);
        gotoAndPlay(2);
    });
}

}  // namespace fc
