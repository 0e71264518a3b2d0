// The things of chamber III: the state each shows for the game's state (including the close-ups
// that forget what was done in them), and that what is drawn takes the click it promises, in
// the close-ups and on the walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "ChamberFixture.h"
#include "ItemCatalogue.h"
#include "MainGame.h"
#include "Thing.h"
#include "ThingStates.h"

using namespace fc;

namespace {

struct InLevel3 : InChamber {
    InLevel3() : InChamber(3) {}
    std::string state(const std::string& thing) { return thingStates().stateOf(thing, r()); }
};

using Prepare = std::function<void(InLevel3&)>;

// The stone's vines cut and its three sockets filled: its cross can be pressed.
void socketsFilled(InLevel3& t) {
    t.r().g3_teng1 = 1;
    for (const char* item : {"g3_star", "g3_sun", "g3_moon"}) t.usedUp(item);
}

bool isItem(const std::string& name) {
    for (auto& c : kItemCatalogue)
        if (name == c.name) return true;
    return false;
}

struct Placed {
    Matrix m;
    Rect bounds;
};

// The key under which an item drawn inside a thing (the axe in its compartment) is kept.
std::string insideAThing(const std::string& item) {
    return item + " inside a thing";
}

struct Shown {
    std::map<std::string, Placed> things;    // things by symbol, items by name
    std::map<std::string, Placed> controls;  // the puzzles' own clips, by symbol and name
};

// What a view shows, where it shows it: its things (and the items they draw inside them), the
// items lying there, and the clips of its puzzles that the wall and the close-up both place
// (the dial knobs, the symbol buttons).
Shown shownIn(InLevel3& t, const std::string& view) {
    t.visit(view == "r1" ? "r1-pan" : "r1");  // the view is built anew, in the game's state
    t.visit(view);
    Shown shown;
    std::map<std::string, int> placed;
    auto keep = [&](const std::string& key, const Clip& c) {
        EXPECT_FALSE(shown.things.count(key)) << view << " shows " << key << " twice";
        shown.things[key] = {c.stageMatrix(), c.stageBounds()};
    };
    std::function<void(const Clip&)> itemsInside = [&](const Clip& c) {
        for (auto& k : c.children()) {
            if (!k->visible()) continue;
            const std::string prefix = "items/large/";
            if (k->art() && k->art()->id.rfind(prefix, 0) == 0)
                keep(insideAThing(k->art()->id.substr(prefix.size())), *k);
            itemsInside(*k);
        }
    };
    std::function<void(const Clip&, int)> walk = [&](const Clip& c, int depth) {
        for (auto& k : c.children()) {
            if (!k->visible()) continue;
            if (auto* thing = dynamic_cast<const Thing*>(k.get())) {
                keep(thing->symbol()->name, *k);
                itemsInside(*k);
                continue;
            }
            if (isItem(k->name())) {
                keep(k->name(), *k);
                continue;
            }
            // Below the views' own clips (the arrows stand beside them, in every view).
            if (depth > 0 && k->symbol() && !k->name().empty()) {
                std::string key = k->symbol()->name + " " + k->name();
                if (++placed[key] == 1) shown.controls[key] = {k->stageMatrix(), k->stageBounds()};
            }
            walk(*k, depth + 1);
        }
    };
    walk(*t.g.find(t.mg), 0);
    for (auto& [key, n] : placed)
        if (n > 1) shown.controls.erase(key);  // one of many alike (a button's label)
    return shown;
}

double overlapShare(const Rect& r, const Rect& in) {
    double w = std::min(r.x + r.w, in.x + in.w) - std::max(r.x, in.x);
    double h = std::min(r.y + r.h, in.y + in.h) - std::max(r.y, in.y);
    return w > 0 && h > 0 && !r.empty() ? w * h / (r.w * r.h) : 0;
}

}  // namespace

// Each row sets the game up (fields, items, the view on screen, clicks) and reads one thing.
TEST(Level3Things, EachShowsTheStateTheGameIsIn) {
    struct Case {
        const char* thing;
        const char* what;
        Prepare setup;
        const char* state;
    };
    auto fields = [](std::function<void(MainGame&)> f) { return [f](InLevel3& t) { f(t.r()); }; };
    const Case cases[] = {
        {"g3_panbox", "dials unsolved", nullptr, "closed"},
        {"g3_panbox", "open, the axe inside", fields([](MainGame& r) { r.g3_r1panop = 1; }), "axe"},
        {"g3_panbox", "the axe taken",
         [](InLevel3& t) {
             t.r().g3_r1panop = 1;
             t.give("g3_axe");
         },
         "open"},
        {"g3_crossniche", "nothing set in", nullptr, "recess"},
        {"g3_crossniche", "the cross set in, the close-up left",
         [](InLevel3& t) { t.usedUp("g3_szbtn"); }, "cross"},
        {"g3_crossniche", "the cross pressed in its close-up",
         [](InLevel3& t) {
             t.usedUp("g3_szbtn");
             t.visit("r1-wall");
             t.click("g3_r1wall/szbtn");
         },
         "open"},
        {"g3_crossniche", "pressed, then the close-up left",
         [](InLevel3& t) {
             t.usedUp("g3_szbtn");
             t.visit("r1-wall");
             t.click("g3_r1wall/szbtn");
             t.visit("r1");
         },
         "cross"},
        {"g3_crossniche", "the moon taken: open in every view",
         [](InLevel3& t) {
             t.usedUp("g3_szbtn");
             t.give("g3_moon");
         },
         "open"},
        {"g3_plaster", "untouched", nullptr, "plaster"},
        {"g3_plaster", "cleared", fields([](MainGame& r) { r.g3_shovelst = 1; }), "block"},
        {"g3_plaster", "opened, the ying inside",
         [](InLevel3& t) {
             t.r().g3_shovelst = 1;
             t.usedUp("g3_shovel");
         },
         "ying"},
        {"g3_numbox", "locked", nullptr, "closed"},
        {"g3_numbox", "open", fields([](MainGame& r) { r.g3_zuop = 1; }), "key"},
        {"g3_deskeye", "empty", nullptr, "empty"},
        {"g3_deskeye", "the eye set in", [](InLevel3& t) { t.usedUp("g3_eye"); }, "eye"},
        {"g3_birdhouse", "no ying", nullptr, "shut"},
        {"g3_birdhouse", "opened, left with the eye inside: shut again for the next visit",
         [](InLevel3& t) {
             t.usedUp("g3_ying");
             t.visit("r2-house");
             t.click("g3_r2house/area2");
             t.g.frames(30);
             t.visit("r2");
         },
         "ying"},
        {"g3_birdhouse", "the eye taken: open in every view",
         [](InLevel3& t) {
             t.usedUp("g3_ying");
             t.give("g3_eye");
         },
         "open"},
        {"g3_birdhouse", "swinging open in its close-up",
         [](InLevel3& t) {
             t.usedUp("g3_ying");
             t.visit("r2-house");
             t.click("g3_r2house/area2");
             t.g.frames(3);
         },
         "open"},
        {"g3_wallnail", "in the wall", nullptr, "nail"},
        {"g3_wallnail", "pulled", [](InLevel3& t) { t.give("g3_nail"); }, "hole"},
        {"g3_jar", "the trowel inside", nullptr, "full"},
        {"g3_jar", "tipped in its close-up",
         [](InLevel3& t) {
             t.visit("r3-ciqi");
             t.click("g3_r3ciqi/area1");
         },
         "tipped"},
        {"g3_jar", "tipped, left with the trowel inside: upright for the next visit",
         [](InLevel3& t) {
             t.visit("r3-ciqi");
             t.click("g3_r3ciqi/area1");
             t.visit("r3");
         },
         "full"},
        {"g3_jar", "the trowel taken: lying as it was left",
         [](InLevel3& t) {
             t.visit("r3-ciqi");
             t.click("g3_r3ciqi/area1");
             t.pick("g3_r3ciqi/g3_shovel");
             t.visit("r3");
         },
         "tipped"},
        {"g3_symslot", "the panel lit in its close-up",
         [](InLevel3& t) {
             t.visit("r3-wallbox");
             for (int b : {2, 11, 9, 7, 5}) t.click("g3r3wall/c" + std::to_string(b) + "/area1");
             t.g.advance(400);
         },
         "open"},
        {"g3_symslot", "lit, then the close-up left",
         [](InLevel3& t) {
             t.visit("r3-wallbox");
             for (int b : {2, 11, 9, 7, 5}) t.click("g3r3wall/c" + std::to_string(b) + "/area1");
             t.g.advance(400);
             t.visit("r3");
         },
         "closed"},
        {"g3_chest", "locked", nullptr, "closed"},
        {"g3_chest", "unlocked", [](InLevel3& t) { t.usedUp("g3_key1"); }, "tool"},
        {"g3_pedestal", "no statue", nullptr, "outline"},
        {"g3_pedestal", "the statue set on it", [](InLevel3& t) { t.usedUp("g3_statue"); },
         "statue"},
        {"g3_pedestal", "opening in its close-up",
         [](InLevel3& t) {
             t.usedUp("g3_statue");
             t.visit("r4-guan");
             t.click("g3_r4guan/area2");
             t.g.frames(2);
         },
         "open"},
        {"g3_pedestal", "the sun taken: open in every view",
         [](InLevel3& t) {
             t.usedUp("g3_statue");
             t.give("g3_sun");
         },
         "open"},
        {"g3_stonevines", "grown", nullptr, "vines"},
        {"g3_stonevines", "while the axe still swings",
         [](InLevel3& t) {
             t.give("g3_axe");
             t.visit("r4-st");
             t.select("g3_axe");
             t.click("g3_r4st/area");
             t.g.frames(20);
         },
         "vines"},
        {"g3_stonevines", "once the axe is done",
         [](InLevel3& t) {
             t.give("g3_axe");
             t.visit("r4-st");
             t.select("g3_axe");
             t.click("g3_r4st/area");
             t.g.frames(60);
         },
         "cut"},
        {"g3_stonevines", "cut, seen from the wall", fields([](MainGame& r) { r.g3_teng1 = 1; }),
         "cut"},
        {"g3_sock_sun", "empty", nullptr, "empty"},
        {"g3_sock_sun", "the sun set in", [](InLevel3& t) { t.usedUp("g3_sun"); }, "full"},
        {"g3_stonect", "the button pressed in its close-up",
         [](InLevel3& t) {
             socketsFilled(t);
             t.visit("r4-st");
             t.click("g3_r4st/szbtn/area");
         },
         "open"},
        {"g3_stonebtn", "pressed, then the close-up left",
         [](InLevel3& t) {
             socketsFilled(t);
             t.visit("r4-st");
             t.click("g3_r4st/szbtn/area");
             t.visit("r4");
         },
         "up"},
        {"g3_stonect", "pressed, the key not taken, then the close-up left",
         [](InLevel3& t) {
             socketsFilled(t);
             t.visit("r4-st");
             t.click("g3_r4st/szbtn/area");
             t.visit("r4");
         },
         "closed"},
        {"g3_stonect", "the key taken: open in every view",
         [](InLevel3& t) {
             socketsFilled(t);
             t.give("g3_doorkey");
         },
         "open"},
        {"g3_stonebtn", "the key taken: pressed in every view",
         [](InLevel3& t) {
             socketsFilled(t);
             t.give("g3_doorkey");
         },
         "down"},
        {"g3_door", "under vines", nullptr, "vines"},
        {"g3_door", "the vines cut", fields([](MainGame& r) { r.g3_teng2 = 1; }), "shut"},
        {"g3_door", "unlocked",
         [](InLevel3& t) {
             t.r().g3_teng2 = 1;
             t.usedUp("g3_doorkey");
         },
         "open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.thing) + ": " + c.what);
        InLevel3 t;
        if (c.setup) c.setup(t);
        EXPECT_EQ(t.state(c.thing), c.state);
    }
}

// A click anywhere on what a view draws of a thing reaches the spot that acts on it: the use
// spot in a close-up, the hotspot of the close-up that shows it larger on a wall. Each row
// samples the middle of the thing's drawn bounds and four points towards the middles of their
// sides (inside a cross as much as inside a box).
TEST(Level3Things, TakeTheirClickWhereverTheyAreDrawn) {
    struct Case {
        const char* view;
        Prepare setup;
        const char* drawn;             // the clip drawn (a thing or a lying item)
        const char* spot;              // the clip the click reaches
        const char* orSpot = nullptr;  // a spot drawn on the thing that may take it instead
    };
    const Case cases[] = {
        {"r1-wall", nullptr, "g3_r1wall/niche", "g3_r1wall/area1"},
        {"r1-wall", [](InLevel3& t) { t.usedUp("g3_szbtn"); }, "g3_r1wall/niche",
         "g3_r1wall/szbtn"},
        {"r1-wallbox", nullptr, "g3_r1wallbox/box", "g3_r1wallbox/area1"},
        {"r2-housedown", nullptr, "g3_r2housedown/patch", "g3_r2housedown/nail"},
        {"r2-desk", [](InLevel3& t) { t.usedUp("g3_eye"); }, "g3_r2desk/eye", "g3_r2desk/area2"},
        {"r3-box", nullptr, "g3_r3box/chest", "g3_r3box/area1"},
        {"r3-box", [](InLevel3& t) { t.usedUp("g3_key1"); }, "g3_r3box/g3_nailtool",
         "g3_r3box/g3_nailtool"},
        {"r3-ciqi", nullptr, "g3_r3ciqi/jar/handle", "g3_r3ciqi/area1"},  // it tips the jar too
        {"r4-guan", nullptr, "g3_r4guan/pedestal", "g3_r4guan/area1"},
        {"r4-guan", [](InLevel3& t) { t.usedUp("g3_statue"); }, "g3_r4guan/pedestal",
         "g3_r4guan/area2"},
        {"r4-st", [](InLevel3& t) { t.r().g3_teng1 = 1; }, "g3_r4st/moon", "g3_r4st/moon/area"},
        {"r1", [](InLevel3& t) { t.r().g3_r1panop = 1; }, "g3_r1/pan/ct", "r1pan"},
        {"r1", [](InLevel3& t) { t.usedUp("g3_szbtn"); }, "g3_r1/szbtn", "r1wall"},
        {"r1", nullptr, "g3_r1/wallbox", "r1wallbox"},
        {"r1", nullptr, "g3_r1/zuop", "zu1"},
        {"r2", [](InLevel3& t) { t.usedUp("g3_ying"); }, "g3_r2/house", "r2house"},
        {"r2", nullptr, "g3_r2/nail", "r2housedown"},
        {"r2", [](InLevel3& t) { t.usedUp("g3_eye"); }, "g3_r2/eye", "r2desk"},
        {"r2", nullptr, "g3_r2/g3_star", "r2floor"},
        {"r3", nullptr, "g3_r3/jar", "r3ciqi"},
        {"r3", nullptr, "g3_r3/boxop", "r3box"},
        {"r4", [](InLevel3& t) { t.usedUp("g3_statue"); }, "g3_r4/statue", "r4guan"},
        {"r4", nullptr, "g3_r4/g3_statue", "g3_r4/g3_statue"},
        {"r4", nullptr, "g3_r4/teng2", "r4doorf", "g3_r4/lock"},
        {"r4", [](InLevel3& t) { t.r().g3_teng1 = 1; }, "g3_r4/sun", "r4st"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.drawn);
        InLevel3 t;
        if (c.setup) c.setup(t);
        t.visit(c.view == std::string("r1") ? "r1-pan" : "r1");  // the view is built anew
        t.visit(c.view);
        Clip* drawn = t.g.find(t.mg + "/" + c.drawn);
        Clip* spot = t.g.find(t.mg + "/" + c.spot);
        Clip* orSpot = c.orSpot ? t.g.find(t.mg + "/" + c.orSpot) : nullptr;
        ASSERT_TRUE(drawn && spot);
        Rect b = drawn->stageBounds();
        ASSERT_FALSE(b.empty());
        for (auto [fx, fy] :
             {std::pair{0.5, 0.5}, {0.5, 0.2}, {0.5, 0.8}, {0.2, 0.5}, {0.8, 0.5}}) {
            Point p{b.x + fx * b.w, b.y + fy * b.h};
            Clip* reached = t.g.stage->clickTargetAt(p);
            if (orSpot && reached == orSpot) continue;
            EXPECT_EQ(reached, spot) << "at (" << p.x << ", " << p.y << ") the click reaches "
                                     << (reached ? reached->name() : std::string("nothing"));
        }
    }
}

// Wall r4 opens a close-up from each thing it draws that the close-up shows larger: a click in
// the middle of the thing (or of the hotspot, for what the wall's own picture draws). The stone
// panel's close-up opens the book it draws on its ledge as well.
TEST(Level3Things, WallR4OpensTheCloseUpsOfWhatItDraws) {
    struct Case {
        Prepare setup;
        const char* clicked;
        const char* opens;
        const char* view = "r4";
    };
    const Case cases[] = {
        {nullptr, "r4book", "r4-book"},
        {nullptr, "g3_r4/g3_statue", "r4-st"},
        {[](InLevel3& t) { t.usedUp("g3_statue"); }, "g3_r4/statue", "r4-guan"},
        {nullptr, "g3_r4/teng2", "r4-doorfront"},
        {[](InLevel3& t) {
             t.r().g3_teng1 = t.r().g3_teng2 = 1;
             t.usedUp("g3_axe");
         },
         "r4doorf", "r4-doorfront"},
        {nullptr, "r4book", "r4-book", "r4-st"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        InLevel3 t;
        if (c.setup) c.setup(t);
        t.visit(c.view);
        Clip* clicked = t.g.find(t.mg + "/" + c.clicked);
        ASSERT_TRUE(clicked);
        Point p = clicked->stageBounds().center();
        t.g.stage->pointerDown(p);
        t.g.stage->pointerUp(p);
        EXPECT_EQ(t.g.view(), c.opens);
    }
}

// The game with every compartment of the chamber opened and its item still inside, the
// statue on its pedestal and the vines cut.
void opened(InLevel3& t) {
    MainGame& r = t.r();
    r.g3_r1panop = r.g3_zuop = r.g3_shovelst = r.g3_teng1 = r.g3_teng2 = 1;
    for (const char* item : {"g3_szbtn", "g3_shovel", "g3_key1", "g3_statue", "g3_star"})
        t.usedUp(item);
    t.give("g3_nail");
}

// The game with every item taken: what was opened stays open, the exit door too.
void emptied(InLevel3& t) {
    opened(t);
    for (const char* item :
         {"g3_axe", "g3_moon", "g3_ying", "g3_nailtool", "g3_eye", "g3_sun", "g3_doorkey"})
        t.usedUp(item);
}

// A close-up is its wall seen larger. The things, items and puzzle clips it shares with the wall
// stand where the wall shows them, by one scale and offset for the whole close-up, and what the
// wall shows within the part of it that the close-up covers is in the close-up too (a pedestal
// beside the stone, a statue on the floor before the pedestal). Each close-up is checked at the
// start, opened and emptied; one that shares nothing with its wall in some state says where it
// looks (the book's close-up looks down onto the book on its ledge).
TEST(Level3Things, CloseUpsShowTheirWallLarger) {
    // The wall's point at the close-up's top left corner, and the wall's units per close-up unit.
    struct Frame {
        double x = 0, y = 0, scale = 0;
    };
    struct CloseUp {
        const char* label;
        const char* wall;
        Frame frame = {};
    };
    const CloseUp closeUps[] = {
        {"r1-pan", "r1"},
        {"r1-wall", "r1"},
        {"r1-wallbox", "r1"},
        {"r1-zu", "r1"},
        {"r1-zu2", "r1", {735.4, 65.8, 0.3214}},
        {"r2-desk", "r2"},
        {"r2-house", "r2"},
        {"r2-housedown", "r2"},
        {"r2-stlun", "r2", {709.93, 249.79, 0.40690}},
        {"r2-floor", "r2", {684.97, 508.59, 0.39}},
        {"r2-deskdown", "r2", {135, 397.6, 0.2627}},
        {"r3-box", "r3"},
        {"r3-ciqi", "r3"},
        {"r3-wallbox", "r3"},
        {"r4-st", "r4"},
        {"r4-guan", "r4"},
        {"r4-doorfront", "r4"},
        {"r4-book", "r4-guan", {223.5, 345.9, 0.1655}},
    };
    const std::pair<const char*, Prepare> states[] = {
        {"at the start", nullptr}, {"opened", opened}, {"emptied", emptied}};
    for (const CloseUp& c : closeUps)
        for (auto& [what, setup] : states) {
            SCOPED_TRACE(std::string(c.label) + ", " + what);
            InLevel3 t;
            if (setup) setup(t);
            Shown wall = shownIn(t, c.wall), close = shownIn(t, c.label);
            // The scale and offset that take the close-up to the wall, from the first thing shown.
            double scale = c.frame.scale;
            Point offset{c.frame.x, c.frame.y};
            if (scale == 0 && close.things.empty()) {
                ADD_FAILURE() << "shares nothing with its wall, and no frame is given";
                continue;
            }
            auto expectMapped = [&](const std::string& name, const Placed& inClose,
                                    const Placed& onWall) {
                double sx = onWall.m.scaleX() / inClose.m.scaleX();
                double sy = onWall.m.scaleY() / inClose.m.scaleY();
                Point o{onWall.m.tx - sx * inClose.m.tx, onWall.m.ty - sy * inClose.m.ty};
                if (scale == 0) {
                    scale = sx;
                    offset = o;
                }
                EXPECT_NEAR(sx / scale, 1, 0.003) << name << " is drawn at another scale";
                EXPECT_NEAR(sy / scale, 1, 0.003) << name << " is drawn at another scale";
                EXPECT_NEAR(o.x, offset.x, 1.0) << name << " stands elsewhere on the wall";
                EXPECT_NEAR(o.y, offset.y, 1.0) << name << " stands elsewhere on the wall";
            };
            for (auto& [name, inClose] : close.things) {
                auto w = wall.things.find(name);
                if (w == wall.things.end()) w = wall.things.find(insideAThing(name));
                if (w == wall.things.end())
                    ADD_FAILURE() << name << " is in the close-up but not on the wall";
                else
                    expectMapped(name, inClose, w->second);
            }
            for (auto& [name, inClose] : close.controls)
                if (auto w = wall.controls.find(name); w != wall.controls.end())
                    expectMapped(name, inClose, w->second);
            Rect covered{offset.x, offset.y, 1180 * scale, 720 * scale};
            for (auto& [name, onWall] : wall.things) {
                if (close.things.count(name)) continue;
                EXPECT_LT(overlapShare(onWall.bounds, covered), 0.2)
                    << "the wall shows " << name << " where the close-up looks, the close-up not";
            }
        }
}
