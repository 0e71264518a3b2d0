#include "g1_vm_salun.h"

#include "MainGame.h"

namespace fc {

void g1_vm_salun::onBuilt() {
    setOnClick([this] {
        if (!root().isSelected("g1_key1")) return;
        combine("g1_key1", "g1_salun", 3);
        openInViewer("g1_key1");
    });
}

}  // namespace fc
