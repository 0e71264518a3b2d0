#include "r4guict.h"

namespace fc {

void r4guict::setup() {
    offerItem("g1_shizi");
}

}  // namespace fc
