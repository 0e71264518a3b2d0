/*
 * Describes level 4 as data, built on the first call to levelMap and handed out by reference after
 * that. Hotspots lead inwards from a wall to a close-up and sometimes to a second one, while
 * parentOf leads back out one step at a time. From r2-taninner, for instance, the way back is
 * r2-tan and then r2.
 */
#include "gameScene4.h"

namespace fc {

const ViewMap& gameScene4::levelMap() {
    static const ViewMap map = [] {
        ViewMap m;
        m.saveKey = "g4_curRoom";
        m.level = 4;
        // r4tf and r4tfstone are two hotspots for one close-up, r4-tf.
        m.hotspots = {
            {"r1",
             {{"r1a1", "r1-a1"},
              {"r1a2", "r1-a2"},
              {"r1photo", "r1-photo"},
              {"r1doortop", "r1-doortop"},
              {"r1floor", "r1-floor"}}},
            {"r2",
             {{"r2tan", "r2-tan"},
              {"r2chick", "r2-chick"},
              {"r2gui", "r2-gui"},
              {"r2penquan", "r2-penquan"}}},
            {"r3", {{"r3ct", "r3-ct"}, {"r3xdesk", "r3-xdesk"}, {"r3gui", "r3-gui"}}},
            {"r4",
             {{"r4box", "r4-box"},
              {"r4wallbox", "r4-wallbox"},
              {"r4tf", "r4-tf"},
              {"r4tfstone", "r4-tf"},
              {"r4d", "r4-d"},
              {"r4gui", "r4-gui"}}},
            {"r2-gui", {{"r2guitop", "r2-guitop"}}},
            {"r2-tan", {{"stone", "r2-c"}, {"gai", "r2-taninner"}}},
        };
        // r3-taitop has a way back to r3-gui although no hotspot above opens it; it is entered by
        // other means and is therefore listed in setsCurRoom below.
        m.parentOf = {
            {"r1-a1", "r1"},         {"r1-a2", "r1"},    {"r1-photo", "r1"},
            {"r1-doortop", "r1"},    {"r1-floor", "r1"}, {"r2-tan", "r2"},
            {"r2-chick", "r2"},      {"r2-gui", "r2"},   {"r2-penquan", "r2"},
            {"r2-guitop", "r2-gui"}, {"r2-c", "r2-tan"}, {"r2-taninner", "r2-tan"},
            {"r3-ct", "r3"},         {"r3-xdesk", "r3"}, {"r3-gui", "r3"},
            {"r3-taitop", "r3-gui"}, {"r4-box", "r4"},   {"r4-wallbox", "r4"},
            {"r4-tf", "r4"},         {"r4-d", "r4"},     {"r4-gui", "r4"},
        };
        m.setsCurRoom = {"r3-taitop"};
        return m;
    }();
    return map;
}

}  // namespace fc
