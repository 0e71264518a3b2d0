/*
 * Shows doorop once g1_doorkey is used, and a click there calls levelExit.
 */
#include "g1rdoorin.h"

#include "MainGame.h"

namespace fc {

void g1rdoorin::setup() {
    showIf("doorop", used("g1_doorkey"));
    at("doorop").setOnClick([this] { root().levelExit(1); });
    useItemOn("lockarea", "g1_doorkey", 36, [this] { showIf("doorop", true); });
}

}  // namespace fc
