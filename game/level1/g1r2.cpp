#include "g1r2.h"

namespace fc {

void g1r2::setup() {
    showFrame("dun", used("g1_stick") ? 2 : 1);
    showIf("handle", used("g1_handle"));
    // The sheet lies in the press from its placing until the flattened sheet is taken.
    showIf("metalpieceon", used("g1_metalpiece") && !found("g1_metalpiece2"));
    // What the close-ups have reached: the box on the cabinet top open once the key is
    // taken; the window's bar off once the screw is out, the window open once the bricks
    // behind it have been fetched.
    showFrame("gtbox", found("g1_key1") ? 2 : 1);
    showIf("winbar", used("g1_metalpiece2") && !found("g1_bricks"));
    showIf("winop", found("g1_bricks"));
}

}  // namespace fc
