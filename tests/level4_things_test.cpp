// Chamber IV's things: the state each shows for the game's state, the same in the wall and in
// its close-up, and the spots that take an item covering the thing drawn for it.
#include <gtest/gtest.h>

#include <functional>

#include "Level4Fixture.h"

using namespace fc;

namespace {

void use(InLevel4& p, const char* item) {
    p.give(item);
    p.r().item(item)->puton = true;
}

// Each case sets a game state and names the state a thing shows for it, seen from its wall
// and from its close-up.
struct ThingCase {
    const char* what;
    std::function<void(InLevel4&)> setup;
    const char* wall;  // the wall's view and the thing's path there
    const char* inWall;
    const char* closeUp;  // the close-up's view and the thing's path there
    const char* inCloseUp;
    const char* state;
};

const std::vector<ThingCase>& thingCases() {
    static const std::vector<ThingCase> cases = {
        {"the lid at the start", [](InLevel4&) {}, "r1", "floorlid", "r1-floor", "floorlid",
         "bolted"},
        {"the lid's bolt broken", [](InLevel4& p) { use(p, "g4_mallet"); }, "r1", "floorlid",
         "r1-floor", "floorlid", "broken"},
        {"the lid once the plate is out",
         [](InLevel4& p) {
             use(p, "g4_mallet");
             p.give("g4_stars");
         },
         "r1", "floorlid", "r1-floor", "floorlid", "open"},
        {"the wing fitted", [](InLevel4& p) { use(p, "g4_wing"); }, "r1", "owlwing", "r1-a2",
         "owlwing", "open"},
        {"the stone freed", [](InLevel4& p) { p.give("g4_stone"); }, "r2", "nook", "r2-tan", "nook",
         "empty"},
        {"the chest's code panel down in its lid", [](InLevel4&) {}, "r2", "g4_r2/panel", "r2-tan",
         "g4_r2tan/panel", "down"},
        {"the owl's stick fitted", [](InLevel4& p) { use(p, "g4_yhandle"); }, "r2", "owlstick",
         "r2-chick", "g4_r2chick/owlstick", "stick"},
        {"the owl's plaque emptied", [](InLevel4& p) { p.give("g4_metalstick"); }, "r2",
         "owlplaque", "r2-chick", "owlplaque", "open"},
        {"the knob fitted", [](InLevel4& p) { use(p, "g4_handle"); }, "r2", "g4_r2/knob", "r2-gui",
         "g4_r2gui/knob", "knob"},
        {"the number lock opened", [](InLevel4& p) { p.r().g4_r3ctop = 1; }, "r3", "g4_r3/box",
         "r3-ct", "g4_r3ct/box", "open"},
        {"the desk's drawer once the wing is out",
         [](InLevel4& p) {
             use(p, "g4_halfy");
             p.give("g4_wing");
         },
         "r3", "desk", "r3-xdesk", "desk", "open"},
        {"the figure on its pedestal, to be pressed again", [](InLevel4& p) { use(p, "g4_man"); },
         "r3", "pedestal", "r3-gui", "pedestal", "placed"},
        {"the pedestal once the key is out of its tile box",
         [](InLevel4& p) {
             use(p, "g4_man");
             p.give("g4_doorkey");
         },
         "r3", "pedestal", "r3-gui", "pedestal", "open"},
        {"the cabinet unlocked", [](InLevel4& p) { use(p, "g4_key1"); }, "r4", "cabinet", "r4-gui",
         "cabinet", "open"},
        {"the safe's drawer once the semicircle is out",
         [](InLevel4& p) {
             use(p, "g4_cube");
             p.give("g4_halfy");
         },
         "r4", "wallsafe", "r4-wallbox", "wallsafe", "open"},
        {"the star box with its plate, shut", [](InLevel4& p) { use(p, "g4_stars"); }, "r4",
         "starbox", "r4-box", "starbox", "placed"},
        {"the star box once the knob is out",
         [](InLevel4& p) {
             use(p, "g4_stars");
             p.give("g4_handle");
         },
         "r4", "starbox", "r4-box", "starbox", "open"},
        {"the wheel stopped", [](InLevel4& p) { use(p, "g4_stone"); }, "r4", "wheel", "r4-tf",
         "wheel", "stopped"},
        {"the wheel's handle taken",
         [](InLevel4& p) {
             use(p, "g4_stone");
             p.give("g4_yhandle");
         },
         "r4", "wheel", "r4-tf", "wheel", "taken"},
        {"the stick box pressed",
         [](InLevel4& p) {
             use(p, "g4_metalstick");
             p.r().g4mtk_click = 1;
         },
         "r4", "stickbox", "r4-d", "stickbox", "open"},
    };
    return cases;
}

}  // namespace

TEST(Level4Things, EachThingShowsItsStateInTheWallAndInItsCloseUp) {
    for (const ThingCase& c : thingCases()) {
        InLevel4 p;
        c.setup(p);
        p.visit(c.closeUp);
        EXPECT_EQ(p.state(c.inCloseUp), c.state) << c.what << ", seen in " << c.closeUp;
        p.down();
        ASSERT_EQ(p.g.view(), c.wall);
        EXPECT_EQ(p.state(c.inWall), c.state) << c.what << ", seen from " << c.wall;
    }
}

// A close-up that forgets its press when it is left: pressed, its thing shows it open; left and
// seen again, the wall and the close-up both show what the next visit shows.
TEST(Level4Things, APressShowsWhileTheVisitLastsAndTheWallShowsTheNextVisit) {
    struct Case {
        const char* item;
        const char* view;
        const char* clip;
        const char* thing;
        const char* wall;
    };
    for (const Case& c :
         std::vector<Case>{{"g4_halfy", "r3-xdesk", "g4_r3xdesk", "desk", "r3"},
                           {"g4_man", "r3-gui", "g4_r3tai", "pedestal", "r3"},
                           {"g4_cube", "r4-wallbox", "g4_r4wallbox", "wallsafe", "r4"},
                           {"g4_stars", "r4-box", "g4_r4box", "starbox", "r4"}}) {
        InLevel4 p;
        p.give(c.item);
        p.visit(c.view);
        p.use(c.item, std::string("mg4/") + c.clip + "/area1");
        EXPECT_EQ(p.state(c.thing), "placed") << c.view;
        p.tap(std::string(c.clip) + "/area2");
        p.g.frames(30);
        EXPECT_EQ(p.state(c.thing), "open") << c.view << ": pressed";
        p.down();
        EXPECT_EQ(p.state(c.thing), "placed") << c.wall << " after " << c.view;
        p.visit(c.view);
        EXPECT_EQ(p.state(c.thing), "placed") << c.view << " again";
    }
}

// The spot that takes an item covers the whole socket, outline or thing drawn for it: its
// middle and points a quarter in from each side of its drawn bounds reach the spot, and a click
// on its middle with the item selected uses the item there.
TEST(Level4Things, TheSpotTakingAnItemCoversTheOutlineDrawnForIt) {
    struct Case {
        const char* view;
        const char* socket;  // the drawn outline
        const char* spot;
        const char* item;
    };
    for (const Case& c : std::vector<Case>{
             {"r4-tf", "wheel/socket", "g4_r4tf/area1", "g4_stone"},
             {"r1-a2", "owlwing/socket", "g4_r1a2/area1", "g4_wing"},
             {"r2-chick", "g4_r2chick/owlstick/socket", "g4_r2chick/hole", "g4_yhandle"},
             {"r4-gui", "cabinet/lock", "g4_r4gui/area1", "g4_key1"},
             {"r4-d", "stickbox/ghost", "g4_r4d/area1", "g4_metalstick"},
             {"r2-c", "nook/stone", "g4_r2c/area1", "g4_pick"}}) {
        InLevel4 p;
        p.give(c.item);
        p.visit(c.view);
        Clip* socket = p.g.find(std::string("mg4/") + c.socket);
        ASSERT_NE(socket, nullptr) << c.socket;
        Clip* spot = p.g.find(std::string("mg4/") + c.spot);
        Rect b = socket->stageBounds();
        Point mid{b.x + b.w / 2, b.y + b.h / 2};
        for (Point at : {mid, Point{b.x + b.w / 4, mid.y}, Point{b.x + 3 * b.w / 4, mid.y},
                         Point{mid.x, b.y + b.h / 4}, Point{mid.x, b.y + 3 * b.h / 4}})
            EXPECT_EQ(p.g.stage->clickTargetAt(at), spot)
                << c.view << " at " << at.x << "," << at.y;
        p.select(c.item);
        p.g.stage->pointerDown(mid);
        p.g.stage->pointerUp(mid);
        EXPECT_TRUE(p.r().usedUp(c.item)) << c.view;
    }
}

// Once the key is out of the tile box the pedestal stays open: its close-up comes back with
// the figure down and the door open, and the door leads up to the tiles.
TEST(Level4Things, TheOpenPedestalLeadsUpToTheTilesOnEveryVisit) {
    InLevel4 p;
    use(p, "g4_man");
    p.give("g4_doorkey");
    p.visit("r3-gui");
    EXPECT_EQ(p.state("pedestal"), "open");
    ASSERT_TRUE(p.clickable("g4_r3tai/r3taitop"));
    p.tap("g4_r3tai/r3taitop");
    EXPECT_EQ(p.g.view(), "r3-taitop");
    p.down();
    EXPECT_EQ(p.state("pedestal"), "open") << "back from the tiles";
}

// The figure pressed down stays in sight in every view that shows the pedestal open: drawn
// whole (not faded out), sunk into the hole by a third to two thirds of its height below where
// it stands, with the pedestal's rim drawn in front of it.
TEST(Level4Things, ThePressedFigureShowsSunkIntoItsPedestalInEveryView) {
    struct Case {
        const char* what;
        bool keyTaken;  // the key out of the tile box: open on every visit
        const char* view;
    };
    for (const Case& c : std::vector<Case>{{"pressed in its close-up", false, "r3-gui"},
                                           {"open for good, the close-up", true, "r3-gui"},
                                           {"open for good, the wall", true, "r3"}}) {
        InLevel4 p;
        use(p, "g4_man");
        p.visit(c.view);
        Clip* standing = p.g.find("mg4/pedestal/figure");
        ASSERT_NE(standing, nullptr) << c.what;
        const Rect stands = standing->stageBounds();
        if (c.keyTaken) {
            p.give("g4_doorkey");
            // The view built anew: the wall through its close-up, the close-up through its wall.
            if (std::string(c.view) == "r3") {
                p.visit("r3-gui");
                p.down();
            } else {
                p.revisit(c.view);
            }
        } else {
            p.tap("g4_r3tai/area2");
            p.g.frames(30);
        }
        ASSERT_EQ(p.state("pedestal"), "open") << c.what;
        Clip* figure = p.g.find("mg4/pedestal/figure");
        ASSERT_NE(figure, nullptr) << c.what << ": the figure is gone";
        EXPECT_TRUE(figure->visible()) << c.what;
        EXPECT_DOUBLE_EQ(figure->alpha(), 1) << c.what;
        Rect sunk = figure->stageBounds();
        EXPECT_GT(sunk.y - stands.y, stands.h / 3) << c.what;
        EXPECT_LT(sunk.y - stands.y, stands.h * 2 / 3) << c.what;
        Clip* rim = p.g.find("mg4/pedestal/rim");
        ASSERT_NE(rim, nullptr) << c.what;
        const auto& parts = p.g.find("mg4/pedestal")->children();
        auto at = [&](const Clip* k) {
            for (std::size_t i = 0; i < parts.size(); ++i)
                if (parts[i].get() == k) return i;
            return parts.size();
        };
        EXPECT_GT(at(rim), at(figure)) << c.what << ": the rim in front";
    }
}
