/*
 * Hides the popup when built and again when playback reaches kLastFrame.
 */
#include "msgmc.h"

namespace fc {

void msgmc::onBuilt() {
    setVisible(false);
    setFrameScript(kLastFrame, [this] {
        setVisible(false);
        stop();
    });
}

}  // namespace fc
