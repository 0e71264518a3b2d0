#include "g4_r1top.h"

namespace fc {

void g4_r1top::setup() {
    offerItem("g4_paper");
}

}  // namespace fc
