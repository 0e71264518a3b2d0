// What a close-up whose rules forget it did during a visit, as its things show it: while the
// close-up is on screen the thing shows the visit's doing; once it is left, also while the
// doing still plays, every view of the thing shows what the next visit will show; a chamber
// entered again and a new game start with nothing of a visit remembered.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ChamberFixture.h"
#include "MainGame.h"
#include "Thing.h"
#include "ThingStates.h"

using namespace fc;

namespace {

using Act = std::function<void(InChamber&)>;

// The things named `name` in the tree under `c`.
void thingsNamed(Clip& c, const std::string& name, std::vector<Thing*>& out) {
    for (auto& k : c.children()) {
        if (auto* t = dynamic_cast<Thing*>(k.get()); t && t->symbol()->name == name)
            out.push_back(t);
        thingsNamed(*k, name, out);
    }
}

// Each thing `name` on screen shows `state`; returns how many there are.
int expectShown(InChamber& t, const std::string& name, const std::string& state,
                const std::string& where) {
    std::vector<Thing*> shown;
    thingsNamed(t.scene(), name, shown);
    for (Thing* thing : shown)
        EXPECT_EQ(thing->currentFrame(), thing->frameOfState(state))
            << name << " in " << where << " shows frame " << thing->currentFrame() << ", not '"
            << state << "'";
    return static_cast<int>(shown.size());
}

// Every view of the chamber in turn, as a player reaches it: each shows `name` as `state`.
void everyViewShows(InChamber& t, const std::string& name, const std::string& state) {
    EXPECT_EQ(thingStates().stateOf(name, t.r()), state);
    int views = 0;
    for (auto& [label, frame] : t.scene().symbol()->labels) {
        t.g.stage->runEvent([&, l = label] { t.scene().show(l); });
        t.g.frames(2);
        views += expectShown(t, name, state, label) > 0;
    }
    EXPECT_GE(views, 2) << name << ": its wall and its close-up at least";
}

void socketsFilled(InChamber& t) {
    t.r().g3_teng1 = 1;
    for (const char* item : {"g3_star", "g3_sun", "g3_moon"}) t.usedUp(item);
}

Act clicks(std::vector<std::string> paths, double thenMs = 0) {
    return [paths, thenMs](InChamber& t) {
        for (auto& p : paths) t.click(p);
        t.g.advance(thenMs);
    };
}

Act swingAxe(const char* area) {
    return [area](InChamber& t) {
        t.select("g3_axe");
        t.click(area);
    };
}

struct Row {
    int level;
    const char* thing;
    Act setup;            // the game before the visit
    const char* closeUp;  // the view of the close-up
    Act act;              // what the visit does there
    const char* during;   // the thing's state once the doing has played a second
    const char* next;     // its state for the next visit
};

const std::vector<Row>& rows() {
    auto used = [](const char* item) { return [item](InChamber& t) { t.usedUp(item); }; };
    auto given = [](const char* item) { return [item](InChamber& t) { t.give(item); }; };
    const Act levers4132 = clicks(
        {"g2r1topge/z4/area", "g2r1topge/z1/area", "g2r1topge/z3/area", "g2r1topge/z2/area"});
    static const std::vector<Row> r = {
        {1, "g1_wardrobe", nullptr, "r2guib", clicks({"r2gui/guiHandle"}), "open", "closed"},
        {1, "g1_shutter", used("g1_metalpiece2"), "r2win",
         clicks({"g1rtopwin/area2", "g1rtopwin/area3"}), "open", "shut"},
        {1, "g1_window", used("g1_metalpiece2"), "r2win", clicks({"g1rtopwin/area2"}), "open",
         "closed"},
        {2, "g2_shutter", nullptr, "r2win", clicks({"g2r2win/area1"}), "up", "shut"},
        {2, "g2_chestlid", used("g2_sword"), "r2box", clicks({"g2r2box/area2"}), "open", "shut"},
        {2, "g2_lever1", used("g2_5leng"), "r1top", levers4132, "up", "down"},
        {2, "g2_prismlever", used("g2_5leng"), "r1top", levers4132, "up", "prism"},
        {2, "g2_compartment", used("g2_5leng"), "r1top", levers4132, "open", "shut"},
        {3, "g3_crossniche", used("g3_szbtn"), "r1-wall", clicks({"g3_r1wall/szbtn"}), "open",
         "cross"},
        {3, "g3_birdhouse", used("g3_ying"), "r2-house", clicks({"g3_r2house/area2"}), "open",
         "ying"},
        {3, "g3_jar", nullptr, "r3-ciqi", clicks({"g3_r3ciqi/area1"}), "tipped", "full"},
        {3, "g3_symslot", nullptr, "r3-wallbox",
         clicks({"g3r3wall/c2/area1", "g3r3wall/c11/area1", "g3r3wall/c9/area1",
                 "g3r3wall/c7/area1", "g3r3wall/c5/area1"},
                400),
         "open", "closed"},
        {3, "g3_pedestal", used("g3_statue"), "r4-guan", clicks({"g3_r4guan/area2"}), "open",
         "statue"},
        {3, "g3_stonebtn", socketsFilled, "r4-st", clicks({"g3_r4st/szbtn/area"}), "down", "up"},
        {3, "g3_stonect", socketsFilled, "r4-st", clicks({"g3_r4st/szbtn/area"}), "open", "closed"},
        // The vines stand while the axe swings (two seconds), and are cut for the next visit.
        {3, "g3_stonevines", given("g3_axe"), "r4-st", swingAxe("g3_r4st/area"), "vines", "cut"},
        {3, "g3_door", given("g3_axe"), "r4-doorfront", swingAxe("r4df/area1"), "vines", "shut"},
        {4, "g4_floorlid", used("g4_mallet"), "r1-floor", clicks({"g4_r1floor/area2"}), "open",
         "broken"},
        {4, "g4_codepanel", nullptr, "r2-taninner", clicks({"g4_r2tanin/btn"}), "raised", "down"},
        {4, "g4_owlplaque", used("g4_yhandle"), "r2-chick",
         clicks({"g4_r2chick/area3", "g4_r2chick/area2", "g4_r2chick/area3", "g4_r2chick/area4",
                 "g4_r2chick/area1"},
                800),
         "open", "closed"},
        {4, "g4_desk", used("g4_halfy"), "r3-xdesk", clicks({"g4_r3xdesk/area2"}), "open",
         "placed"},
        {4, "g4_pedestal", used("g4_man"), "r3-gui", clicks({"g4_r3tai/area2"}), "open", "placed"},
        {4, "g4_wallsafe", used("g4_cube"), "r4-wallbox", clicks({"g4_r4wallbox/area2"}), "open",
         "placed"},
        {4, "g4_starbox", used("g4_stars"), "r4-box", clicks({"g4_r4box/area2"}), "open", "placed"},
    };
    return r;
}

}  // namespace

TEST(VisitState, ThingsShowTheVisitWhileItLastsAndTheNextVisitOnceItIsLeft) {
    for (const Row& row : rows()) {
        for (bool whilePlaying : {false, true}) {
            SCOPED_TRACE(std::string(row.thing) + (whilePlaying ? ", left while it plays" : ""));
            InChamber t(row.level);
            if (row.setup) row.setup(t);
            t.visit(row.closeUp);
            EXPECT_TRUE(t.r().visit().empty()) << "nothing done yet";
            row.act(t);
            if (whilePlaying) {
                t.g.frames(1);
            } else {
                t.g.frames(24);
                EXPECT_EQ(thingStates().stateOf(row.thing, t.r()), row.during);
                EXPECT_GE(expectShown(t, row.thing, row.during, row.closeUp), 1);
                // A jump to the view on screen keeps it, and its visit.
                t.g.stage->runEvent([&] { t.scene().show(row.closeUp); });
                EXPECT_EQ(thingStates().stateOf(row.thing, t.r()), row.during) << "shown again";
            }
            t.click("arrowdown");
            EXPECT_TRUE(t.r().visit().empty()) << "the close-up left";
            t.g.frames(60);  // whatever the close-up played is over
            everyViewShows(t, row.thing, row.next);
        }
    }
}

// A chamber entered again, from the level select, or a new game after the results: the visit
// left through the menu or the exit is not remembered, and the close-up opens afresh.
TEST(VisitState, ANewEntryAndANewGameStartWithNothingRemembered) {
    struct Case {
        const char* what;
        std::function<void(InChamber&)> route;
    };
    const Case cases[] = {
        {"the chamber entered again from the level select",
         [](InChamber& t) {
             ASSERT_TRUE(t.g.click("menubtn") && t.g.click("menumc/loadbtn"));
             EXPECT_TRUE(t.r().visit().empty()) << "on the level select";
             ASSERT_TRUE(t.g.click("mc_levels/l4"));
             EXPECT_TRUE(t.r().visit().empty()) << "the chamber entered again";
             t.visit("r3-xdesk");
             expectShown(t, "g4_desk", "placed", "r3-xdesk");
         }},
        {"play again after the results",
         [](InChamber& t) {
             t.r().levelExit(4);
             t.g.advance(6000);
             ASSERT_EQ(t.r().currentFrame(), MainGame::kResultsFrame);
             ASSERT_TRUE(t.g.click("playagain"));
             t.g.frames(3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InChamber t(4);
        t.usedUp("g4_halfy");
        t.visit("r3-xdesk");
        t.click("g4_r3xdesk/area2");
        t.g.frames(24);
        ASSERT_FALSE(t.r().visit().empty());
        c.route(t);
        EXPECT_TRUE(t.r().visit().empty());
    }
}
