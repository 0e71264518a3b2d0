#include "stoneop.h"

namespace fc {

void stoneop::setup() {
    offerItem("g1_huaniu");
}

}  // namespace fc
