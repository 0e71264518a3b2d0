#include "g3_r3ciqi.h"

namespace fc {

void g3_r3ciqi::setup() {
    setFrameScript(2, [this] { offerItem("g3_shovel"); });
    at("area1").setOnClick([this] { gotoAndStop(2); });
}

}  // namespace fc
