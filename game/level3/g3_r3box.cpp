#include "g3_r3box.h"

namespace fc {

void g3_r3box::setup() {
    setFrameScript(2, [this] { offerItem("g3_nailtool"); });
    if (used("g3_key1")) {
        gotoAndStop(2);
        return;
    }
    useItemOn(
        "area1", "g3_key1", 92, [this] { gotoAndStop(2); }, 91);
}

}  // namespace fc
