#include "g3_r3.h"

namespace fc {

void g3_r3::setup() {
    showIf("boxop", used("g3_key1"));
    showIf("handle", !found("g3_shovel"));
    showIf("tipped", found("g3_shovel"));  // the jar was tipped over for it
}

}  // namespace fc
