#include "g3_r2.h"

namespace fc {

void g3_r2::setup() {
    showIf("eye", used("g3_eye"));
    showIf("ying", used("g3_ying"));
    showIf("nail", !used("g3_nailtool"));
    showIf("star", !found("g3_star"));
}

}  // namespace fc
