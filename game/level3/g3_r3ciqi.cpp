#include "g3_r3ciqi.h"

namespace fc {

void g3_r3ciqi::setup() {
    setFrameScript(2, [this] { offerItem("g3_shovel"); });
    at("area1").setOnClick([this] {
        propose("tipped");
        gotoAndStop(2);
    });
    // Once the trowel is taken the jar lies as it was left.
    if (found("g3_shovel")) gotoAndStop(2);
}

}  // namespace fc
