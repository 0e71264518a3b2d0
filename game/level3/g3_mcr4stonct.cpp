#include "g3_mcr4stonct.h"

namespace fc {

void g3_mcr4stonct::setup() {
    setFrameScript(2, [this] { offerItem("g3_doorkey"); });
    // Once the door key is taken the compartment stays open, empty.
    if (found("g3_doorkey")) gotoAndStop(2);
}

}  // namespace fc
