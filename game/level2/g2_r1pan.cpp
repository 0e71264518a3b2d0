/*
 * Lets `g2_key1` open frame 2, whose script offers `g2_t`.
 */
#include "g2_r1pan.h"

namespace fc {

void g2_r1pan::setup() {
    setFrameScript(2, [this] { offerItem("g2_t"); });
    openedBy("keyarea", "g2_key1", 67, 2);
}

}  // namespace fc
