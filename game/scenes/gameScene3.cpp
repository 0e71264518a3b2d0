/*
 * Describes level 3 purely as data: which hotspot opens which close-up, and where each close-up's
 * down arrow leads. The map is built once, on the first call to levelMap, and shared by reference
 * afterwards. It adds no hotspot conditions of its own and leaves setsCurRoom empty.
 */
#include "gameScene3.h"

namespace fc {

const ViewMap& gameScene3::levelMap() {
    static const ViewMap map = [] {
        ViewMap m;
        m.saveKey = "g3_curRoom";
        m.level = 3;
        // Hotspot names and view labels are separate sets of strings, so r4doorf has to be paired
        // with r4-doorfront explicitly. Two hotspots may share a target, as r4st and
        // g3_r4/g3_statue do.
        m.hotspots = {
            {"r1",
             {{"r1pan", "r1-pan"},
              {"r1wall", "r1-wall"},
              {"r1wallbox", "r1-wallbox"},
              {"zu1", "r1-zu"},
              {"zu2", "r1-zu2"}}},
            {"r2",
             {{"r2desk", "r2-desk"},
              {"r2house", "r2-house"},
              {"r2housedown", "r2-housedown"},
              {"r2stlun", "r2-stlun"},
              {"r2floor", "r2-floor"},
              {"r2deskdown", "r2-deskdown"}}},
            {"r3", {{"r3box", "r3-box"}, {"r3ciqi", "r3-ciqi"}, {"r3wallbox", "r3-wallbox"}}},
            {"r4",
             {{"r4guan", "r4-guan"},
              {"r4st", "r4-st"},
              {"r4doorf", "r4-doorfront"},
              {"r4book", "r4-book"},
              {"g3_r4/g3_statue", "r4-st"}}},
            {"r4-guan", {{"r4book", "r4-book"}}},
            // The red book also sits on its ledge beside the stone panel.
            {"r4-st", {{"r4book", "r4-book"}}},
            // The desk close-up (frame 100) also looks down under the desk.
            {"r2-desk", {{"r2deskdown", "r2-deskdown"}}},
        };
        // r4-book opens from r4, r4-guan and r4-st, but its down arrow leads to r4-guan in each
        // case.
        m.parentOf = {
            {"r1-pan", "r1"},   {"r1-wall", "r1"},      {"r1-wallbox", "r1"},
            {"r1-zu", "r1"},    {"r1-zu2", "r1"},       {"r2-desk", "r2"},
            {"r2-house", "r2"}, {"r2-housedown", "r2"}, {"r2-stlun", "r2"},
            {"r2-floor", "r2"}, {"r2-deskdown", "r2"},  {"r3-box", "r3"},
            {"r3-ciqi", "r3"},  {"r3-wallbox", "r3"},   {"r4-guan", "r4"},
            {"r4-st", "r4"},    {"r4-doorfront", "r4"}, {"r4-book", "r4-guan"},
        };
        return m;
    }();
    return map;
}

}  // namespace fc
