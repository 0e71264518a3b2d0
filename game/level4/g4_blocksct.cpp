/*
 * Stops on frame 2 and offers the door key there.
 */
#include "g4_blocksct.h"

namespace fc {

void g4_blocksct::setup() {
    setFrameScript(2, [this] {
        stop();
        offerItem("g4_doorkey");
    });
}

}  // namespace fc
