#include "g2_r4zutai.h"

namespace fc {

namespace {
constexpr int kKeyShown = 3;
}

void g2_r4zutai::setup() {
    // The compass, clicked, shows the key: the "animation" from frame 3 is that one frame.
    placeThenPlay("g2_maya", 56, kKeyShown, "g2_key1");
}

}  // namespace fc
