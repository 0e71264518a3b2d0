/*
 * Makes g1_key1 the kept half of the pair whose ingredient is g1_salun.
 */
#include "vm_g1_key1.h"

namespace fc {

void vm_g1_key1::onBuilt() {
    asKept("g1_key1", "g1_salun", 3);
}

}  // namespace fc
