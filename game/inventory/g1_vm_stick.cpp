#include "g1_vm_stick.h"

#include "MainGame.h"

namespace fc {

void g1_vm_stick::onBuilt() {
    if (root().usedUp("g1_bangtou")) {
        showCombined();
        return;
    }
    gotoAndStop(1);
    setOnClick([this] {
        if (!root().isSelected("g1_bangtou")) return;
        combine("g1_stick", "g1_bangtou", 9);
        showCombined();
    });
}

}  // namespace fc
