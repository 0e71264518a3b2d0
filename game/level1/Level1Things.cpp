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
    t.add("g1_stone_cross",
          [](const MainGame& r) { return r.usedUp("g1_shizi") ? "in" : "empty"; });
    const int MainGame::*dials[4] = {&MainGame::scr_i1, &MainGame::scr_i2, &MainGame::scr_i3,
                                     &MainGame::scr_i4};
    for (int i = 0; i < 4; ++i)
        t.add("g1_stone_dial" + std::to_string(i + 1), [dial = dials[i]](const MainGame& r) {
            return r.usedUp("g1_shizi") ? std::to_string(r.*dial) : std::string("none");
        });
    t.add("g1_stone_drawer", [](const MainGame& r) { return r.stone_op == 1 ? "open" : "closed"; });
    // The spike pit before the door, with the slabs and then the boards laid in it.
    t.add("g1_pit", [](const MainGame& r) {
        if (!r.usedUp("g1_bricks")) return "bare";
        return r.usedUp("g1_wood") ? "boards" : "bricks";
    });
    // Wall r2.
    t.add("g1_shield", [](const MainGame& r) { return r.usedUp("g1_stick") ? "broken" : "whole"; });
    t.add("g1_press", [](const MainGame& r) {
        if (r.handle_click == 1) return "pressed";
        bool sheet = r.usedUp("g1_metalpiece"), wrench = r.usedUp("g1_handle");
        return sheet && wrench ? "both" : sheet ? "sheet" : wrench ? "wrench" : "empty";
    });
    t.add("g1_wardrobe_gap",
          [](const MainGame& r) { return r.found("g1_stick") ? "bare" : "stick"; });
    // The chest opens while its close-up is looked at, and stands open once its key is taken.
    t.add("g1_topbox", [](const MainGame& r) {
        return r.found("g1_key1") || r.visit().did("R2guitop2", "open") ? "open" : "closed";
    });
    // The wardrobe's door opens for one visit of its close-up.
    t.add("g1_wardrobe",
          [](const MainGame& r) { return r.visit().did("r2gui", "open") ? "open" : "closed"; });
    // The window's close-up shuts its leaf again on every visit (only the bar stays off) and
    // opens it in two clicks, until the bricks are taken from the ledge: then it stays open.
    auto shutter = [](const MainGame& r) -> std::string {
        if (!r.usedUp("g1_metalpiece2")) return "barred";
        if (r.found("g1_bricks")) return "open";
        const std::string& visit = r.visit().of("g1rtopwin");
        return visit.empty() ? "shut" : visit;
    };
    t.add("g1_shutter", shutter);
    t.add("g1_window", [shutter](const MainGame& r) {
        std::string s = shutter(r);
        return s == "ajar" || s == "open" ? "open" : "closed";
    });
    // Wall r3: the cabinet's lid and the four arrows on its front, the three sliders and
    // the compartment they open.
    t.add("g1_cabinet_lid", [](const MainGame& r) {
        if (r.g1r3gui_op != 1) return "closed";
        return r.found("g1_wood") ? "open" : "boards";
    });
    const int MainGame::*arrows[4] = {&MainGame::arr_i1, &MainGame::arr_i2, &MainGame::arr_i3,
                                      &MainGame::arr_i4};
    for (int i = 0; i < 4; ++i)
        t.add("g1_cabinet_arrow" + std::to_string(i + 1),
              [arrow = arrows[i]](const MainGame& r) { return std::to_string(r.*arrow); });
    // The lid's knobs are the dials the arrows show; the open lid hides them.
    for (int i = 0; i < 4; ++i)
        t.add("g1_lid_knob" + std::to_string(i + 1), [arrow = arrows[i]](const MainGame& r) {
            return r.g1r3gui_op == 1 ? std::string("none") : std::to_string(r.*arrow);
        });
    const int MainGame::*sliders[3] = {&MainGame::hn_1, &MainGame::hn_2, &MainGame::hn_3};
    for (int i = 0; i < 3; ++i)
        t.add("g1_slider" + std::to_string(i + 1), [i, slider = sliders[i]](const MainGame& r) {
            // The first slider is missing until it is put in.
            return i == 0 && !r.usedUp("g1_huaniu") ? std::string("none")
                                                    : std::to_string(r.*slider);
        });
    t.add("g1_slider_nook", [](const MainGame& r) { return r.r3j_op == 1 ? "open" : "closed"; });
    // The odd box stands open once the polished key has opened it.
    t.add("g1_chest", [](const MainGame& r) {
        if (!r.usedUp("g1_key1")) return "shut";
        return r.found("g1_bangtou") ? "open" : "hammerhead";
    });
    // Wall r4: the weapon on its board, the vent's cover, the button cabinet's buttons and
    // compartment.
    t.add("g1_weaponboard",
          [](const MainGame& r) { return r.usedUp("g1_wuqi") ? "hung" : "empty"; });
    t.add("g1_vent", [](const MainGame& r) {
        if (!r.usedUp("g1_pick")) return "closed";
        return r.found("g1_handle") ? "open" : "wrench";
    });
    for (int i = 0; i < 16; ++i)
        t.add("g1_cab_button" + std::to_string(i + 1),
              [i](const MainGame& r) { return r.r4g_b[i] == 2 ? "lit" : "off"; });
    t.add("g1_button_nook", [](const MainGame& r) {
        if (r.g1r4gui_op != 1) return "closed";
        return r.found("g1_shizi") ? "open" : "cross";
    });
}

}  // namespace fc
