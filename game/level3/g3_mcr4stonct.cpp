/*
 * Offers the door key on frame 2, where g3_mcr4ston sends this clip.
 */
#include "g3_mcr4stonct.h"

namespace fc {

void g3_mcr4stonct::setup() {
    setFrameScript(2, [this] { offerItem("g3_doorkey"); });
}

}  // namespace fc
