#include "g4_r2c.h"

#include "MainGame.h"

namespace fc {

void g4_r2c::setup() {
    if (found("g4_stone")) {
        gotoAndStop(2);
        return;
    }
    showIf("g4_stone", false);
    at("area1").setOnClick([this] {
        if (!selected("g4_pick")) {
            refuseWithoutWords();
            return;
        }
        showIf("g4_stone", true);
        // The stone takes the first free slot while the pick still holds its own, so it
        // never lands where the pick was; one award, one message ("Get the stone.").
        if (!root().pickUp(at("g4_stone"))) {
            showIf("g4_stone", false);
            return;
        }
        root().consume_item("g4_pick");
        gotoAndStop(2);
    });
}

}  // namespace fc
