#include "g3_mcr4ston.h"

namespace fc {

void g3_mcr4ston::setup() {
    at("area").setOnClick([this] {
        if (!used("g3_sun") || !used("g3_star") || !used("g3_moon")) {
            refuseWithoutWords();
            return;
        }
        say(97);
        propose("pressed");
        gotoAndStop(2);
        // The compartment beside the button, in the same stone.
        if (Clip* ct = parent() ? parent()->child("ct") : nullptr) ct->gotoAndStop(2);
    });
    // Once the door key is taken nothing more happens here: the button stays pressed.
    if (found("g3_doorkey")) gotoAndStop(2);
}

}  // namespace fc
