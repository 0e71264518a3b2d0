/*
 * Runs the stone's close-up: the cross brings up four dials, and the dials at 6, 2, 3, 5 open the
 * drawer. Clicks only change fields of MainGame, which a watch compares, so progress outlives the
 * visit.
 */
#include "g1r1stone.h"

#include "MainGame.h"

namespace fc {

namespace {
// Returns the address of the game's own field, so a write through it turns the dial; i must be 0
// to 3.
int* dialField(MainGame& r, int i) {
    int* fields[4] = {&r.scr_i1, &r.scr_i2, &r.scr_i3, &r.scr_i4};
    return fields[i];
}
}  // namespace

void g1r1stone::setup() {
    if (used("g1_shizi")) {
        showIf("scr", true);
        showFrame("sz", 2);
    } else {
        showIf("scr", false);
        useItemOn(
            "sz/area1", "g1_shizi", 17,
            [this] {
                at("sz/area1").setOnClick(nullptr);
                showFrame("sz", 2);
                showIf("scr", true);
            },
            16);
    }
    // Set only while unsolved, so a later visit does not repeat message 18.
    if (root().stone_op != 1) {
        watch(
            500,
            [this] {
                MainGame& r = root();
                return r.scr_i1 == 6 && r.scr_i2 == 2 && r.scr_i3 == 3 && r.scr_i4 == 5;
            },
            [this] {
                root().stone_op = 1;
                if (!found("g1_huaniu")) showIf("ct/g1_huaniu", true);
                say(18);
            });
    }
    for (int i = 0; i < 4; ++i) {
        std::string dial = "scr/s" + std::to_string(i + 1);
        at(dial).setOnClick([this, i] {
            int* field = dialField(root(), i);
            *field = nextInCycle(*field, 6);
        });
    }
}

}  // namespace fc
