#include "g2r3.h"

namespace fc {

void g2r3::setup() {
    showIf("gin", used("g2_gin"));
}

}  // namespace fc
