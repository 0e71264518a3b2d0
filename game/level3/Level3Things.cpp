// The things of chamber III and the state each shows (see Thing.h).
//
// Several close-ups of this chamber forget on every visit what was done inside them (the jar
// tipped over, the birdhouse door swung open, the pedestal opened, the niche behind the cross
// opened). Their close-ups tell what the visit did (VisitState.h), and their things show it
// only while the visit lasts; everywhere else they show what the close-up will show on the
// next visit. Once the item such a close-up uncovers has been taken nothing more can happen
// there, and the close-up and every view show it as it was left.
#include "MainGame.h"
#include "ThingStates.h"

namespace fc {

namespace {

// Whether the axe still swings at the vines `which` ("stone" or "door").
bool axeSwinging(const MainGame& r, const char* which) {
    return r.visit().did("g3_axemv", which);
}

bool used(const MainGame& r, const char* item) {
    return r.usedUp(item);
}

// A compartment that holds an item until it is taken.
std::string holding(const MainGame& r, bool open, const char* item, const char* full) {
    if (!open) return "closed";
    return r.found(item) ? "open" : full;
}

}  // namespace

void registerLevel3Things(ThingStates& t) {
    // Wall r1: the dial plate's compartment, the cross niche, the plaster, the number box.
    t.add("g3_panbox",
          [](const MainGame& r) { return holding(r, r.g3_r1panop == 1, "g3_axe", "axe"); });
    t.add("g3_crossniche", [](const MainGame& r) -> std::string {
        if (!used(r, "g3_szbtn")) return "recess";
        if (r.found("g3_moon")) return "open";
        return r.visit().did("g3_r1wall", "pressed") ? "open" : "cross";
    });
    t.add("g3_plaster", [](const MainGame& r) -> std::string {
        if (r.g3_shovelst == 0) return "plaster";
        if (!used(r, "g3_shovel")) return "block";
        return r.found("g3_ying") ? "open" : "ying";
    });
    t.add("g3_numbox",
          [](const MainGame& r) { return holding(r, r.g3_zuop == 1, "g3_key1", "key"); });
    // Wall r2: the desk's socket, the birdhouse, the nail in the wall.
    t.add("g3_deskeye",
          [](const MainGame& r) -> std::string { return used(r, "g3_eye") ? "eye" : "empty"; });
    t.add("g3_birdhouse", [](const MainGame& r) -> std::string {
        if (r.found("g3_eye") || r.visit().did("g3_r2house", "opened")) return "open";
        return used(r, "g3_ying") ? "ying" : "shut";
    });
    t.add("g3_wallnail",
          [](const MainGame& r) -> std::string { return r.found("g3_nail") ? "hole" : "nail"; });
    // Wall r3: the tall jar and the chest.
    t.add("g3_jar", [](const MainGame& r) -> std::string {
        return r.found("g3_shovel") || r.visit().did("g3_r3ciqi", "tipped") ? "tipped" : "full";
    });
    // The symbol panel's slot opens while its close-up shows the panel lit; every visit starts
    // with it shut.
    t.add("g3_symslot", [](const MainGame& r) -> std::string {
        return r.visit().did("g3_r3wall", "lit") ? "open" : "closed";
    });
    t.add("g3_chest",
          [](const MainGame& r) { return holding(r, used(r, "g3_key1"), "g3_nailtool", "tool"); });
    // Wall r4: the pedestal, the stone with its vines and sockets, the exit door. The vines
    // stay while the axe still swings at them in their close-up.
    t.add("g3_pedestal", [](const MainGame& r) -> std::string {
        if (r.found("g3_sun") || r.visit().did("g3_r4guan", "opened")) return "open";
        return used(r, "g3_statue") ? "statue" : "outline";
    });
    t.add("g3_stonevines", [](const MainGame& r) -> std::string {
        return r.g3_teng1 == 1 && !axeSwinging(r, "stone") ? "cut" : "vines";
    });
    for (const char* s : {"star", "sun", "moon"}) {
        std::string item = std::string("g3_") + s;
        t.add("g3_sock_" + std::string(s), [item](const MainGame& r) -> std::string {
            return r.usedUp(item) ? "full" : "empty";
        });
    }
    // The stone's button and compartment close again on every visit, as its close-up starts,
    // until the door key is taken from it.
    t.add("g3_stonebtn", [](const MainGame& r) -> std::string {
        return r.found("g3_doorkey") || r.visit().did("g3_mcr4ston", "pressed") ? "down" : "up";
    });
    t.add("g3_stonect", [](const MainGame& r) -> std::string {
        return r.found("g3_doorkey") || r.visit().did("g3_mcr4ston", "pressed") ? "open" : "closed";
    });
    t.add("g3_door", [](const MainGame& r) -> std::string {
        if (used(r, "g3_doorkey")) return "open";
        return r.g3_teng2 == 1 && !axeSwinging(r, "door") ? "shut" : "vines";
    });
}

}  // namespace fc
