/*
 * Installing the wing plays on to frame 20, where g4_key1 is held; later visits start there.
 */
#include "g4_r1a2.h"

namespace fc {

namespace {
constexpr int kTurned = 20;
}

void g4_r1a2::setup() {
    holdAtEnd(kTurned, "g4_key1");
    if (used("g4_wing")) {
        gotoAndStop(kTurned);
        return;
    }
    useItemOn("area1", "g4_wing", 126, [this] { gotoAndPlay(2); });
}

}  // namespace fc
