#include "g4_r4gui.h"

namespace fc {

void g4_r4gui::setup() {
    setFrameScript(2, [this] { offerItem("g4_mallet"); });
    if (used("g4_key1")) {
        gotoAndStop(2);
        return;
    }
    useItemOn(
        "area1", "g4_key1", 129, [this] { gotoAndStop(2); }, 128);
}

}  // namespace fc
