/*
 * Opens the box with the polished key and offers g1_bangtou on frame 2, where lock2 leads on to
 * frame 3.
 */
#include "g1_r3box.h"

#include "MainGame.h"

namespace fc {

void g1_r3box::setup() {
    at("lock").setOnClick([this] {
        bool keySelected = selected("g1_key1");
        // A used g1_salun is what marks the key as polished; a selected key without it gets
        // message 4.
        if (keySelected && used("g1_salun")) {
            root().consume_item("g1_key1");
            say(5);
            gotoAndStop(2);
        } else if (keySelected) {
            say(4);
        } else if (used("g1_key1")) {
            gotoAndStop(2);  // opened before: one click, no message
        } else {
            say(6);
        }
    });
    setFrameScript(2, [this] {
        offerItem("g1_bangtou");
        at("lock2").setOnClick([this] { gotoAndStop(3); });
    });
}

}  // namespace fc
