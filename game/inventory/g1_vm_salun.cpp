/*
 * Makes g1_salun the ingredient for g1_key1, the pairing vm_g1_key1 declares from its side.
 */
#include "g1_vm_salun.h"

namespace fc {

void g1_vm_salun::onBuilt() {
    asIngredient("g1_salun", "g1_key1", 3);
}

}  // namespace fc
