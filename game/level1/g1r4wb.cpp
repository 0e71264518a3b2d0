/*
 * Hangs g1_wuqi on area1; a click on the hung weapon leads to frame 2 and g1_pick.
 */
#include "g1r4wb.h"

namespace fc {

void g1r4wb::setup() {
    setFrameScript(2, [this] { offerItem("g1_pick"); });
    showIf("wq", used("g1_wuqi"));
    useItemOn("area1", "g1_wuqi", 23, [this] {
        showIf("area1", false);
        showIf("wq", true);
    });
    at("wq").setOnClick([this] { gotoAndStop(2); });
}

}  // namespace fc
