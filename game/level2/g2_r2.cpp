/*
 * Sets the wall's pieces from the items used and found so far.
 */
#include "g2_r2.h"

namespace fc {

void g2_r2::setup() {
    showIf("r2t", used("g2_t"));
    showIf("sword", used("g2_sword"));
    showIf("qian", !found("g2_tongs"));
    showNiche("niche_door", "hand");
}

}  // namespace fc
