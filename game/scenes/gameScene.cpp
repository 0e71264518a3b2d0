/*
 * Describes level 1 as data and decides what its two door hotspots do. The view map is built on
 * the first call to levelMap and the same object is returned from then on, so what it says is
 * fixed for the run. A click on a door is settled by onHotspot, which reads from the root what has
 * been used up and then goes inside, shows a message or leaves the level.
 */
#include "gameScene.h"

#include "Langs.h"
#include "MainGame.h"
#include "Stage.h"

namespace fc {

const ViewMap& gameScene::levelMap() {
    static const ViewMap map = [] {
        ViewMap m;
        m.saveKey = "g1_curRoom";
        m.level = 1;
        m.hotspots = {
            {"r1",
             {{"r1stone", "r1stone"},
              {"r1frontdoor", "r1frontdoor"},
              {"r1frame", "r1frame"},
              {"door2", "doorin"}}},
            {"r2",
             {{"r2guib", "r2guib"},
              {"r2guitop", "r2guitop"},
              {"r2dun", "r2dun"},
              {"r2metal", "r2metal"},
              {"r2tongs", "r2tongs"},
              {"r2win", "r2win"}}},
            {"r3",
             {{"r3gui", "r3gui"}, {"r33j", "r33jiao"}, {"r3box", "r3box"}, {"r3tongs", "r3tongs"}}},
            {"r4", {{"r4gui", "r4gui"}, {"r4tf", "r4tf"}, {"r4box", "r4box"}, {"r4wb", "r4wb"}}},
            {"r2guib", {{"guib_tablet", "r2guitop"}, {"guib_chest", "r2guitop2"}}},
            {"r2guitop", {{"to_guitop", "r2guitop2"}}},
        };
        // A close-up has one way back, however it was opened: r2guitop2 opens from r2guib and from
        // r2guitop, yet its down arrow leads to r2guitop.
        m.parentOf = {
            {"r1stone", "r1"},     {"r1frame", "r1"},
            {"r1frontdoor", "r1"}, {"doorin", "r1"},
            {"r2guib", "r2"},      {"r2guice", "r2guib"},
            {"r2guitop", "r2"},    {"r2guitop2", "r2guitop"},
            {"r2dun", "r2"},       {"r2metal", "r2"},
            {"r2tongs", "r2"},     {"r2win", "r2"},
            {"r2top2", "r2win"},   {"r33jiao", "r3"},
            {"r3gui", "r3"},       {"r3guitop", "r3gui"},
            {"r3box", "r3"},       {"r3tongs", "r3"},
            {"r4gui", "r4"},       {"r4tf", "r4"},
            {"r4box", "r4"},       {"r4wb", "r4"},
        };
        m.setsCurRoom = {"doorin", "r2guice", "r2top2", "r3gui", "r3guitop"};
        return m;
    }();
    return map;
}

// True means the click is dealt with, even when the door did nothing.
bool gameScene::onHotspot(const std::string& hotspot) {
    if (hotspot == "door2") {
        go_doorin();
        return true;
    }
    if (hotspot == "r1frontdoor") {
        go_r1frontdoor();
        return true;
    }
    return false;
}

void gameScene::go_doorin() {
    MainGame& r = root();
    // The wood comes first: without it the door gives text 29, with it the close-up opens, and
    // once the key is used too the same click ends the level.
    if (r.usedUp("g1_wood")) {
        if (r.usedUp("g1_doorkey")) {
            r.levelExit(1);
        } else {
            curRoom = "doorin";
            goInside("doorin");
        }
    } else {
        r.showmsg(Langs::text(29));
    }
}

void gameScene::go_r1frontdoor() {
    if (root().usedUp("g1_doorkey")) return;
    curRoom = "r1frontdoor";
    goInside("r1frontdoor");
}

}  // namespace fc
