#include "vm_g1_key1.h"

#include "MainGame.h"

namespace fc {

void vm_g1_key1::onBuilt() {
    if (root().usedUp("g1_salun")) {
        showCombined();
        return;
    }
    gotoAndStop(1);
    setOnClick([this] {
        if (root().usedUp("g1_salun") || !root().isSelected("g1_salun")) return;
        combine("g1_key1", "g1_salun", 3);
        showCombined();
    });
}

}  // namespace fc
