/*
 * Makes g1_stick the kept half of the pair whose ingredient is g1_bangtou.
 */
#include "g1_vm_stick.h"

namespace fc {

void g1_vm_stick::onBuilt() {
    asKept("g1_stick", "g1_bangtou", 9);
}

}  // namespace fc
