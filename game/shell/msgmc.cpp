/*
 * Frame scripts drive the popup: frame 2 starts a new message and drops any pending hold,
 * kHoldFrame pauses if a hold was asked for, and the last frame hides the clip.
 */
#include "msgmc.h"

#include <memory>

namespace fc {

void msgmc::onBuilt() {
    setVisible(false);
    setFrameScript(2, [this] {
        ++shown_;
        holdMs_ = 0;
    });
    setFrameScript(kHoldFrame, [this] {
        if (holdMs_ <= 0) return;
        stop();
        // The id is known only after setInterval returns, so the callback reads it through a
        // shared int to end its own timer after one firing.
        auto id = std::make_shared<int>(0);
        *id = setInterval(holdMs_, [this, id, message = shown_] {
            clearInterval(*id);
            // A timer set for message 3 does nothing once shown_ is 4.
            if (message == shown_ && currentFrame() == kHoldFrame) play();
        });
        holdMs_ = 0;
    });
    setFrameScript(kLastFrame, [this] {
        setVisible(false);
        stop();
    });
}

void msgmc::holdFor(int ms) {
    holdMs_ = ms;
}

}  // namespace fc
