#include "g3_r2.h"

namespace fc {

void g3_r2::setup() {
    showIf("eye", used("g3_eye"));
    // The door stands open once the eye was taken from behind it; the ying swings with it.
    bool open = found("g3_eye");
    showIf("houseop", open);
    showIf("ying", used("g3_ying"));
    showFrame("ying", open ? 2 : 1);
    showIf("nail", !used("g3_nailtool"));
    showIf("star", !found("g3_star"));
}

}  // namespace fc
