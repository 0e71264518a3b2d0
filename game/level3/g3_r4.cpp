#include "g3_r4.h"

#include "MainGame.h"

namespace fc {

void g3_r4::setup() {
    setFrameScript(2, [this] { at("doorop").setOnClick([this] { root().levelExit(3); }); });
    root().hideIfFound(at("g3_statue"));  // still standing by the stone
    openedBy("lock", "g3_doorkey", 114, 2, 96);
}

}  // namespace fc
