/*
 * The installed ying leads to frame 2, where a click plays on to the eye at frame 25.
 */
#include "g3_r2house.h"

namespace fc {

namespace {
constexpr int kOpen = 25;
}

void g3_r2house::setup() {
    holdAtEnd(kOpen, "g3_eye");
    setFrameScript(2, [this] { at("area2").setOnClick([this] { play(); }); });
    openedBy("area1", "g3_ying", 87, 2);
}

}  // namespace fc
