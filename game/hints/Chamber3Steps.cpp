// The third chamber's steps, in the order the walk-through takes them. The wheels take a
// code drawn each run.
#include "MainGame.h"
#include "hints/ChamberStep.h"

namespace fc {

// Several chains run side by side here, and their order in the list decides which is named first.
// Finding g3_axe makes both "stone vines" and "door vines" ready; the stone comes first, and the
// door vines are named only when no step from "statue" to "stone key" is open.
std::vector<ChamberStep> chamber3Steps() {
    // Serves three steps: it ends "stone vines", opens "statue" and is one of the needs of "stone
    // key".
    auto stoneFree = [](const MainGame& r) { return r.g3_teng1 == 1; };
    auto doorFree = [](const MainGame& r) { return r.g3_teng2 == 1; };
    // The tests that use stoneFree or doorFree capture them by value, since the list outlives this
    // call and a reference would dangle.
    return {
        {"trowel", hasFound("g3_shovel"), nothing, "r3", "r3-ciqi", "g3_shovel"},
        {"plaster", hasFound("g3_ying"), hasFound("g3_shovel"), "r1", "r1-wallbox", "g3_ying"},
        {"house", hasFound("g3_eye"), hasFound("g3_ying"), "r2", "r2-house", "g3_eye"},
        {"desk", hasUsedUp("g3_eye"), hasFound("g3_eye"), "r2", "r2-desk", "the wheel code"},
        {"wheels", hasFound("g3_key1"), hasUsedUp("g3_eye"), "r1", "r1-zu", "g3_key1", true},
        {"box", hasFound("g3_nailtool"), hasFound("g3_key1"), "r3", "r3-box", "g3_nailtool"},
        {"nail", hasFound("g3_nail"), hasFound("g3_nailtool"), "r2", "r2-housedown", "g3_nail"},
        {"symbols", hasFound("g3_bookpage"), nothing, "r3", "r3-wallbox", "g3_bookpage"},
        {"book", hasFound("g3_szbtn"),
         [](const MainGame& r) { return r.found("g3_bookpage") && r.found("g3_nail"); }, "r4",
         "r4-book", "g3_szbtn"},
        {"niche", hasFound("g3_moon"), hasFound("g3_szbtn"), "r1", "r1-wall", "g3_moon"},
        {"dials", hasFound("g3_axe"), nothing, "r1", "r1-pan", "g3_axe"},
        {"stone vines", stoneFree, hasFound("g3_axe"), "r4", "r4-st", "the stone freed"},
        {"statue", hasFound("g3_statue"), stoneFree, "r4", "r4-st", "g3_statue"},
        {"altar", hasFound("g3_sun"), hasFound("g3_statue"), "r4", "r4-guan", "g3_sun"},
        {"star", hasFound("g3_star"), nothing, "r2", "r2-floor", "g3_star"},
        {"stone key", hasFound("g3_doorkey"),
         [stoneFree](const MainGame& r) {
             // The three items may be found in any order, but all of them and the freed stone are
             // needed.
             return stoneFree(r) && r.found("g3_star") && r.found("g3_sun") && r.found("g3_moon");
         },
         "r4", "r4-st", "g3_doorkey"},
        {"door vines", doorFree, hasFound("g3_axe"), "r4", "r4-doorfront", "the door freed"},
        {"door", never,
         [doorFree](const MainGame& r) { return r.found("g3_doorkey") && doorFree(r); }, "r4", "",
         "the way out"},
    };
}

}  // namespace fc
