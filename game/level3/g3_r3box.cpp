/*
 * Using g3_key1 on area1 leads to frame 2, which offers g3_nailtool.
 */
#include "g3_r3box.h"

namespace fc {

void g3_r3box::setup() {
    setFrameScript(2, [this] { offerItem("g3_nailtool"); });
    openedBy("area1", "g3_key1", 92, 2, 91);
}

}  // namespace fc
