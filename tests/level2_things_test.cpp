// The things of level 2: the state each shows for the game's state, and the use spots that
// must take a click anywhere on the thing they are drawn as.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ChamberFixture.h"
#include "MainGame.h"
#include "Thing.h"
#include "ThingStates.h"

using namespace fc;

namespace {

struct InLevel2 : InChamber {
    InLevel2() : InChamber(2) {}
};

// The frame a state stands for in a thing's symbol: a label, or a frame number as digits.
int frameOf(const Content& content, const std::string& thing, const std::string& state) {
    const Symbol* s = content.symbol(thing);
    if (!s) return 0;
    if (!state.empty() && state.find_first_not_of("0123456789") == std::string::npos) {
        int f = std::stoi(state);
        return f >= 1 && f <= s->frames ? f : 0;
    }
    return s->frameOf(state).value_or(0);
}

}  // namespace

TEST(Level2Things, EachShowsTheStateItsObjectIsIn) {
    using Setup = std::function<void(InLevel2&)>;
    auto used = [](std::vector<std::string> items) {
        return [items](InLevel2& p) {
            for (auto& i : items) p.usedUp(i);
        };
    };
    auto found = [](std::string item) { return [item](InLevel2& p) { p.give(item); }; };
    struct Case {
        std::string thing;
        Setup setup;
        std::string state;
    };
    for (const Case& c : std::vector<Case>{
             {"g2_mill", used({}), "bare"},
             {"g2_mill", used({"g2_wood"}), "handle"},
             // The compass out of its drawer: the drawer shows open on every visit.
             {"g2_mill", used({"g2_wood", "g2_maya"}), "open"},
             {"g2_holehand", used({}), "empty"},
             {"g2_holehand", used({"g2_hand"}), "hand"},
             {"g2_holehand", [](InLevel2& p) { p.usedUp("g2_hand"), p.give("g2_5leng"); },
              "turned"},
             {"g2_swordslot", used({}), "stuck"},
             // Released and left before it was taken: the next visit shows the empty slot.
             {"g2_swordslot", [](InLevel2& p) { p.r().g2st_op = 1; }, "empty"},
             {"g2_swordslot", found("g2_sword"), "empty"},
             {"g2_wheel2", [](InLevel2& p) { p.r().bilu_c2 = 7; }, "7"},
             {"g2_niche", used({}), "shut"},
             {"g2_niche", used({"g2_t"}), "hand"},
             {"g2_niche", [](InLevel2& p) { p.usedUp("g2_t"), p.give("g2_hand"); }, "empty"},
             {"g2_chestlock", used({"g2_sword"}), "sword"},
             // The chest's lid, the levers and their compartment: shut and down between
             // visits, open and up for good once their item is out.
             {"g2_chestlid", used({"g2_sword"}), "shut"},
             {"g2_chestlid", used({"g2_sword", "g2_brick"}), "open"},
             {"g2_lever3", used({"g2_5leng"}), "down"},
             {"g2_lever3", found("g2_bang"), "up"},
             {"g2_prismlever", used({"g2_5leng"}), "prism"},
             {"g2_prismlever", used({"g2_5leng", "g2_bang"}), "up"},
             {"g2_compartment", used({"g2_5leng"}), "shut"},
             {"g2_compartment", found("g2_bang"), "open"},
             {"g2_shutter", used({}), "shut"},
             {"g2_numlock", used({}), "dark"},
             {"g2_numlock", [](InLevel2& p) { p.r().sbox_lt = 1; }, "lit"},
             {"g2_numlock", [](InLevel2& p) { p.r().sbox_lt = 1, p.r().g2r4box_op = 1; }, "open"},
             // Digits: 0-9 lit on frames 1-10, dimmed on 11-20, none once the lock is open.
             {"g2_digit3", [](InLevel2& p) { p.r().box_t3 = 6; }, "17"},
             {"g2_digit3", [](InLevel2& p) { p.r().box_t3 = 6, p.r().sbox_lt = 1; }, "7"},
             {"g2_digit3", [](InLevel2& p) { p.r().g2r4box_op = 1; }, "21"},
             {"g2_knobbox", used({}), "closed"},
             {"g2_knobbox", used({"g2_tongs"}), "open"},
             {"g2_knobbox", [](InLevel2& p) { p.usedUp("g2_tongs"), p.r().sbox_lt = 1; }, "lit"},
             // Knobs: none behind the cover; the capsule's knob none until it is in.
             {"g2_knob1", used({}), "13"},
             {"g2_knob1", used({"g2_tongs"}), "5"},
             {"g2_knob3", used({"g2_tongs"}), "13"},
             {"g2_knob3", used({"g2_tongs", "g2_bang"}), "1"},
             // Placed, the pyramid glints until it is pressed for the chalk.
             {"g2_press", used({"g2_gin"}), "gin"},
             {"g2_press", [](InLevel2& p) { p.usedUp("g2_gin"), p.give("g2_chalk"); }, "pressed"},
             {"g2_floordoor", used({"g2_hole"}), "open"},
             {"g2_darkbrick", used({}), "whole"},
             {"g2_darkbrick", used({"g2_brick"}), "broken"},
         }) {
        InLevel2 p;
        c.setup(p);
        std::string state = thingStates().stateOf(c.thing, p.r());
        EXPECT_EQ(state, c.state) << c.thing;
        EXPECT_GT(frameOf(p.g.stage->content(), c.thing, state), 0)
            << c.thing << " has no frame for '" << state << "'";
    }
}

// Wherever the thing is drawn, a click reaches the spot that acts on it: a player clicks what
// they see, not a smaller patch of it.
TEST(Level2UseSpots, TakeAClickAnywhereOnTheThingDrawn) {
    struct Case {
        std::string view, drawn, spot;
        std::vector<std::string> pre;  // items used up before
    };
    for (const Case& c : std::vector<Case>{
             {"r1mo", "g2_r1mo/mill", "g2_r1mo/area1", {}},                    // takes the handle
             {"r1mo", "g2_r1mo/mill", "g2_r1mo/area2", {"g2_wood"}},           // turns
             {"r1st", "g2r1st/stone/sword", "g2r1st/sword/sword1", {}},        // says it is stuck
             {"r1pan", "g2_r1pan/lock", "g2_r1pan/keyarea", {}},               // takes the key
             {"r3jin", "g2r3jin/press/pyramid", "g2r3jin/area2", {"g2_gin"}},  // presses
             {"r4zutai", "g2_r4zutai/stand/compass", "g2_r4zutai/area2", {"g2_maya"}},
             {"r4sbox", "g2r4sbox/box/nail", "g2r4sbox/area1", {}},    // takes the pincers
             {"r4floor", "g2r4f/door", "g2r4f/area1", {}},             // takes the pickax
             {"r4brick", "g2mc_brick/brick", "g2mc_brick/area1", {}},  // takes the smooth brick
             {"r1bilu", "g2r1bilu/disc", "g2r1bilu/area1", {}},        // the holes take the hand
             {"r1bilu", "g2r1bilu/tn/hand", "g2r1bilu/tn/area2", {"g2_hand"}},  // turns it
         }) {
        SCOPED_TRACE(c.drawn);
        InLevel2 p;
        for (auto& item : c.pre) p.usedUp(item);
        p.visit(c.view);
        Clip* drawn = p.g.find("mg2/" + c.drawn);
        Clip* spot = p.g.find("mg2/" + c.spot);
        ASSERT_NE(drawn, nullptr);
        ASSERT_NE(spot, nullptr);
        Rect b = drawn->stageBounds();
        ASSERT_FALSE(b.empty());
        // The middle and a point a fifth in from each side, on the lines through the middle.
        Point mid = b.center();
        for (Point at : {mid, Point{b.x + b.w * 0.2, mid.y}, Point{b.x + b.w * 0.8, mid.y},
                         Point{mid.x, b.y + b.h * 0.2}, Point{mid.x, b.y + b.h * 0.8}}) {
            EXPECT_EQ(p.g.stage->clickTargetAt(at), spot) << "at " << at.x << ", " << at.y;
        }
    }
}

// A close-up's animation ends on what its wall shows: the millstone's handle straight up, the
// compass in its cradle as the stand thing draws it, the hatch open with the hand in it.
TEST(Level2Things, CloseUpsEndWhereTheirWallsShowThem) {
    struct Case {
        std::string view, item, place, start;  // the use, then the click that plays it ("" none)
        std::string closeUpThing, wallThing, state;
        int frames;
    };
    for (const Case& c : std::vector<Case>{
             {"r1mo", "g2_wood", "g2_r1mo/area1", "g2_r1mo/area2", "", "g2_r1/mill", "handle", 40},
             {"r4zutai", "g2_maya", "g2_r4zutai/area1", "g2_r4zutai/area2", "g2_r4zutai/stand",
              "g2r4/stand", "compass", 10},
             {"r2t1", "g2_t", "g2r2t1/area", "", "g2r2t1/niche", "g2_r2/niche", "hand", 20},
         }) {
        SCOPED_TRACE(c.view);
        InLevel2 p;
        p.give(c.item);
        p.visit(c.view);
        p.select(c.item);
        p.click(c.place);
        if (!c.start.empty()) p.click(c.start);
        p.g.frames(c.frames);
        auto shows = [&](const std::string& path) {
            auto* thing = dynamic_cast<Thing*>(p.g.find(p.mg + "/" + path));
            return thing && p.shown(path) && thing->currentFrame() == thing->frameOfState(c.state);
        };
        if (!c.closeUpThing.empty()) {
            EXPECT_TRUE(shows(c.closeUpThing)) << c.closeUpThing;
        }
        if (c.view == "r1mo") {
            Clip* turning = p.g.find(p.mg + "/g2_r1mo/turning");
            ASSERT_NE(turning, nullptr);
            EXPECT_EQ(std::fmod(turning->rotation(), 360.0), 0.0) << "the handle ends upright";
        }
        ASSERT_TRUE(p.g.click(p.mg + "/arrowdown"));
        EXPECT_TRUE(shows(c.wallThing)) << c.wallThing;
    }
}
