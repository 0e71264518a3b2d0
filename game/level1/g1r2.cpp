#include "g1r2.h"

namespace fc {

void g1r2::setup() {
    showFrame("dun", used("g1_stick") ? 2 : 1);
    showIf("handle", used("g1_handle"));
    // The sheet lies in the press from its placing until the flattened sheet is taken.
    showIf("metalpieceon", used("g1_metalpiece") && !found("g1_metalpiece2"));
}

}  // namespace fc
