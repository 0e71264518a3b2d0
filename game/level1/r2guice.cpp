#include "r2guice.h"

namespace fc {

void r2guice::setup() {
    if (found("g1_stick"))
        gotoAndStop(2);
    else
        offerItem("g1_stick");
}

}  // namespace fc
