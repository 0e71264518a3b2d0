// The things of chamber II and the state each shows (see Thing.h).
#include <array>
#include <string>

#include "MainGame.h"
#include "ThingStates.h"
#include "g2r1topge.h"

namespace fc {

namespace {
// A wheel, digit or knob shows its value on frame `value` + `first` - 1.
std::string frameFor(int value, int first = 1) {
    return std::to_string(value + first - 1);
}
constexpr int kDigitDimmed = 11;  // the digits' dimmed frames: 11 for 0 .. 20 for 9
constexpr int kDigitGone = 21;    // the lock open: no digit shows
constexpr int kKnobGone = 13;     // the box shut, or the capsule not yet in its socket
}  // namespace

void registerLevel2Things(ThingStates& t) {
    t.add("g2_mill", [](const MainGame& r) {
        // Once the compass is out, the drawer it came from stays open.
        if (!r.usedUp("g2_wood")) return "bare";
        return r.found("g2_maya") ? "open" : "handle";
    });
    t.add("g2_holehand", [](const MainGame& r) {
        if (!r.usedUp("g2_hand")) return "empty";
        return r.found("g2_5leng") ? "turned" : "hand";
    });
    // The levers and the compartment show the visit of their panel; with the capsule out they
    // stay as it left them: all up, the compartment open.
    auto leverUp = [](const MainGame& r, int n) {
        return r.found("g2_bang") || g2r1topge::leverUp(r.visit().of("g2r1topge"), n);
    };
    for (int n : {1, 3, 4})
        t.add("g2_lever" + std::to_string(n),
              [leverUp, n](const MainGame& r) { return leverUp(r, n) ? "up" : "down"; });
    t.add("g2_prismlever", [leverUp](const MainGame& r) {
        if (!r.usedUp("g2_5leng")) return "empty";
        return leverUp(r, 2) ? "up" : "prism";
    });
    t.add("g2_compartment", [](const MainGame& r) {
        return r.found("g2_bang") || g2r1topge::compartmentOpen(r.visit().of("g2r1topge")) ? "open"
                                                                                           : "shut";
    });
    t.add("g2_lockbox", [](const MainGame& r) { return r.usedUp("g2_key1") ? "open" : "closed"; });
    t.add("g2_chalkslab",
          [](const MainGame& r) { return r.usedUp("g2_chalk") ? "chalked" : "blank"; });
    const std::array<int MainGame::*, 3> wheels = {&MainGame::bilu_c1, &MainGame::bilu_c2,
                                                   &MainGame::bilu_c3};
    for (int i = 0; i < 3; ++i)
        t.add("g2_wheel" + std::to_string(i + 1),
              [w = wheels[i]](const MainGame& r) { return frameFor(r.*w); });
    t.add("g2_swordslot", [](const MainGame& r) {
        // Released (even if left before it was taken) or taken: the slot is empty.
        return r.found("g2_sword") || r.g2st_op == 1 ? "empty" : "stuck";
    });

    t.add("g2_pedestal", [](const MainGame& r) { return r.usedUp("g2_t") ? "spire" : "empty"; });
    t.add("g2_niche", [](const MainGame& r) {
        if (!r.usedUp("g2_t")) return "shut";
        return r.found("g2_hand") ? "empty" : "hand";
    });
    t.add("g2_shutter",
          [](const MainGame& r) { return r.visit().did("g2r2win", "up") ? "up" : "shut"; });
    t.add("g2_chestlid", [](const MainGame& r) {
        return r.found("g2_brick") || r.visit().did("g2r2box", "opened") ? "open" : "shut";
    });
    t.add("g2_chestlock",
          [](const MainGame& r) { return r.usedUp("g2_sword") ? "sword" : "empty"; });

    // Placed, the pyramid glints at its top until pressed down for the chalk; then it rests.
    t.add("g2_press", [](const MainGame& r) {
        if (!r.usedUp("g2_gin")) return "empty";
        return r.found("g2_chalk") ? "pressed" : "gin";
    });

    t.add("g2_numlock", [](const MainGame& r) {
        if (r.g2r4box_op == 1) return "open";
        return r.sbox_lt == 1 ? "lit" : "dark";
    });
    const std::array<int MainGame::*, 4> digits = {&MainGame::box_t1, &MainGame::box_t2,
                                                   &MainGame::box_t3, &MainGame::box_t4};
    for (int i = 0; i < 4; ++i)
        t.add("g2_digit" + std::to_string(i + 1), [d = digits[i]](const MainGame& r) {
            if (r.g2r4box_op == 1) return frameFor(kDigitGone, 1);
            return frameFor(r.*d, r.sbox_lt == 1 ? 2 : kDigitDimmed + 1);
        });
    t.add("g2_knobbox", [](const MainGame& r) {
        if (!r.usedUp("g2_tongs")) return "closed";
        return r.sbox_lt == 1 ? "lit" : "open";
    });
    const std::array<int MainGame::*, 5> knobs = {&MainGame::b1_i, &MainGame::b2_i, &MainGame::b3_i,
                                                  &MainGame::b4_i, &MainGame::b5_i};
    for (int i = 0; i < 5; ++i)
        t.add("g2_knob" + std::to_string(i + 1),
              [k = knobs[i], capsule = i == 2](const MainGame& r) {
                  bool gone = !r.usedUp("g2_tongs") || (capsule && !r.usedUp("g2_bang"));
                  return frameFor(gone ? kKnobGone : r.*k);
              });
    t.add("g2_stand", [](const MainGame& r) { return r.usedUp("g2_maya") ? "compass" : "empty"; });
    // The pyramid's shadow lies in the pit only while the pyramid does.
    t.add("g2_floordoor", [](const MainGame& r) {
        if (!r.usedUp("g2_hole")) return "shut";
        return r.found("g2_gin") ? "empty" : "open";
    });
    t.add("g2_door", [](const MainGame& r) { return r.usedUp("g2_doorkey") ? "open" : "shut"; });
    t.add("g2_darkbrick",
          [](const MainGame& r) { return r.usedUp("g2_brick") ? "broken" : "whole"; });
}

}  // namespace fc
