// The things of chamber I and the state each shows (see Thing.h).
#include "MainGame.h"
#include "ThingStates.h"

namespace fc {

void registerLevel1Things(ThingStates& t) {
    // Wall r2.
    t.add("g1_shield", [](const MainGame& r) { return r.usedUp("g1_stick") ? "broken" : "whole"; });
    t.add("g1_press", [](const MainGame& r) {
        if (r.handle_click == 1) return "pressed";
        bool sheet = r.usedUp("g1_metalpiece"), wrench = r.usedUp("g1_handle");
        return sheet && wrench ? "both" : sheet ? "sheet" : wrench ? "wrench" : "empty";
    });
    // The chest stands open once its key has been taken out.
    t.add("g1_topbox", [](const MainGame& r) { return r.found("g1_key1") ? "open" : "closed"; });
    // The window's close-up shuts its leaf again on every visit: only the bar stays off.
    t.add("g1_shutter",
          [](const MainGame& r) { return r.usedUp("g1_metalpiece2") ? "shut" : "barred"; });
}

}  // namespace fc
