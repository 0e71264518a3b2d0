/*
 * A click on `area2` plays on to frame 33, which offers `g2_5leng`.
 */
#include "g2bilu_turn.h"

namespace fc {

namespace {
constexpr int kTurned = 33;
}

void g2bilu_turn::setup() {
    holdAtEnd(kTurned, "g2_5leng");
    at("area2").setOnClick([this] { gotoAndPlay(2); });
}

}  // namespace fc
