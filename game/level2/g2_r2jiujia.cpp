#include "g2_r2jiujia.h"

#include "MainGame.h"

namespace fc {

void g2_r2jiujia::setup() {
    showIf("g2_tongs", false);
    if (found("g2_tongs")) {
        showIf("qian", false);
        return;
    }
    at("qian").setOnClick([this] {
        if (!root().hasFreeSlot()) return;
        showIf("qian", false);
        showIf("g2_tongs", true);
        root().pickUp(at("g2_tongs"));
    });
}

}  // namespace fc
