/*
 * Translates the page's fetch status on every call, caching nothing.
 */
#include "WebChamberArt.h"

#include "WebGlue.h"

namespace fc {

ChamberArt::Status WebChamberArt::status(int chamber) const {
    double done = 0;
    int state = fc_js_chamber_status(chamber, &done);
    // An arrived package counts as whole, whatever share was reported.
    if (state > 0) return {State::Arrived, 1};
    return {state < 0 ? State::Failed : State::Coming, done};
}

void WebChamberArt::want(int chamber) {
    fc_js_chamber_want(chamber);
}

}  // namespace fc
