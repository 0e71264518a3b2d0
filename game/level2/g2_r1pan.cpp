#include "g2_r1pan.h"

namespace fc {

void g2_r1pan::setup() {
    setFrameScript(2, [this] { offerItem("g2_t"); });
    placeOn("keyarea", "g2_key1", 67);
}

}  // namespace fc
