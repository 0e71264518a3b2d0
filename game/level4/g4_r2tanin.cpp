#include "g4_r2tanin.h"

#include "MainGame.h"
#include "NumberLock.h"

namespace fc {

namespace {
constexpr int kBackUp = 10;
}

void g4_r2tanin::setup() {
    showLockCode(*this, root());
    // Nothing is remembered: every visit starts with the panel down and the button is pressed
    // again. The press raises the panel for this visit only.
    setFrameScript(kBackUp, [this] { stop(); });
    at("btn").setOnClick([this] {
        gotoAndPlay(2);
        propose("raised");
    });
}

}  // namespace fc
