/*
 * Makes g1_bangtou the ingredient for g1_stick, the pairing g1_vm_stick declares from its side.
 */
#include "g1_vm_bangtou.h"

namespace fc {

void g1_vm_bangtou::onBuilt() {
    asIngredient("g1_bangtou", "g1_stick", 9);
}

}  // namespace fc
