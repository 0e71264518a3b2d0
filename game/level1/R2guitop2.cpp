#include "R2guitop2.h"

namespace fc {

void R2guitop2::setup() {
    if (found("g1_key1"))
        gotoAndStop(2);
    else
        offerItem("g1_key1");
}

}  // namespace fc
