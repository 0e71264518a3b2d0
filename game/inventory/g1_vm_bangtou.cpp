#include "g1_vm_bangtou.h"

#include "MainGame.h"

namespace fc {

void g1_vm_bangtou::onBuilt() {
    setOnClick([this] {
        if (!root().isSelected("g1_stick")) return;
        combine("g1_stick", "g1_bangtou", 9);
        openInViewer("g1_stick");
    });
}

}  // namespace fc
