// The things of chamber I and the state each shows (see Thing.h).
#include <string>

#include "MainGame.h"
#include "ThingStates.h"

namespace fc {

void registerLevel1Things(ThingStates& t) {
    // Wall r1: the board with the arrow, its four buttons' cover and its compartment.
    t.add("g1_board_arrow", [](const MainGame& r) { return r.usedUp("g1_arrow") ? "in" : "bare"; });
    t.add("g1_board_cover",
          [](const MainGame& r) { return r.usedUp("g1_arrow") ? "open" : "covered"; });
    // The code opens the compartment for that visit; once its sheet is taken it stays open.
    t.add("g1_board_nook",
          [](const MainGame& r) { return r.found("g1_metalpiece") ? "open" : "closed"; });
    // The stone: the cross in its groove, the four dials it brings up, the drawer they open.
    t.add("g1_stone_cross", [](const MainGame& r) { return r.usedUp("g1_shizi") ? "in" : "empty"; });
    const int MainGame::*dials[4] = {&MainGame::scr_i1, &MainGame::scr_i2, &MainGame::scr_i3,
                                     &MainGame::scr_i4};
    for (int i = 0; i < 4; ++i)
        t.add("g1_stone_dial" + std::to_string(i + 1), [dial = dials[i]](const MainGame& r) {
            return r.usedUp("g1_shizi") ? std::to_string(r.*dial) : std::string("none");
        });
    t.add("g1_stone_drawer", [](const MainGame& r) { return r.stone_op == 1 ? "open" : "closed"; });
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
