#include "g1_r3box.h"

#include "MainGame.h"

namespace fc {

void g1_r3box::setup() {
    at("lock").setOnClick([this] {
        bool keySelected = selected("g1_key1");
        if (keySelected && used("g1_salun")) {
            root().consume_item("g1_key1");
            say(5);
            gotoAndStop(2);
        } else if (keySelected) {
            say(4);
        } else {
            say(6);
        }
    });
    setFrameScript(2, [this] {
        offerItem("g1_bangtou");
        at("lock2").setOnClick([this] { gotoAndStop(3); });
    });
    // Once unlocked the box stands open on every visit, as the wall shows it.
    if (used("g1_key1")) gotoAndStop(2);
}

}  // namespace fc
