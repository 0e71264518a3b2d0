/*
 * Lets "g4_key1" open "area1", and offers "g4_mallet" from the script of frame 2.
 */
#include "g4_r4gui.h"

namespace fc {

void g4_r4gui::setup() {
    setFrameScript(2, [this] { offerItem("g4_mallet"); });
    openedBy("area1", "g4_key1", 129, 2, 128);
}

}  // namespace fc
