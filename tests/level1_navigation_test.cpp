// Moving around level 1: the ring of walls, every close-up and its way back, the saved
// view, and the two door hotspots of the first wall.
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "ItemMc.h"
#include "Langs.h"
#include "gameScene.h"

using namespace fc;

namespace {

// Googletest builds a new fixture for each test, so no test sees another's game or store. If
// entering the level fails in SetUp, the test body is skipped.
struct Level1 : ::testing::Test {
    HeadlessGame g;
    void SetUp() override { ASSERT_TRUE(g.enterLevel(1)); }
    // Looks the scene up anew on each call and dereferences it unchecked, so call it only while
    // "mg" is on the stage.
    gameScene& scene() { return *g.find("mg")->as<gameScene>(); }
    // Reads the flushed map, not the live values, so a view that was set but not flushed does not
    // count. A key that was never flushed gives "", while an entry that holds no string makes
    // std::get throw and the test fail.
    std::string saved() {
        auto it = g.store->flushed.find("g1_curRoom");
        return it == g.store->flushed.end() ? "" : std::get<std::string>(it->second);
    }
    // An exact match: a false argument demands a hidden arrow, so arrows(false, false, true) fails
    // if a side arrow is still showing.
    bool arrows(bool left, bool right, bool down) {
        return g.find("mg/arrowleft")->visible() == left &&
               g.find("mg/arrowright")->visible() == right &&
               g.find("mg/arrowdown")->visible() == down;
    }
    // Walks from the wall to a close-up through the hotspots on the way.
    void open(const std::vector<std::string>& hotspots) {
        // ASSERT_TRUE leaves only this helper, not the calling test, which goes on and checks the
        // view itself.
        for (auto& h : hotspots) ASSERT_TRUE(g.click("mg/" + h)) << h << " on " << g.view();
    }
    // As an event of its own, like every change in play (what it changes is saved then).
    void use(const std::string& item) {
        // Sets just the used flag, without a pickup: the bar and its slots play no part. The name
        // must be a real item, as the pointer is not checked.
        g.stage->runEvent([&] { g.root().item(item)->puton = true; });
    }
};

}  // namespace

TEST_F(Level1, OpensOnR1WhateverTheSavedViewSays) {
    ASSERT_TRUE(g.click("menubtn"));
    ASSERT_TRUE(g.click("menumc/loadbtn"));
    // Written after the menu is open and before the level is chosen, so it is in the store when
    // the level starts. A close-up is used because following it would show in both the view and
    // the arrows.
    g.store->values["g1_curRoom"] = std::string("r2metal");
    ASSERT_TRUE(g.click("mc_levels/l1"));
    EXPECT_EQ(g.view(), "r1");
    EXPECT_EQ(scene().curRoom, "r1");
    EXPECT_TRUE(arrows(true, true, false));
}

TEST_F(Level1, TheWallsTurnAsARingAndEveryTurnIsSaved) {
    EXPECT_EQ(saved(), "r1") << "created at start-up";
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(g.click("mg/arrowright"));
        // View and saved value are joined so that each turn is checked for both at once; the
        // fourth turn, "r1/r1", proves the wrap.
        seen.push_back(g.view() + "/" + saved());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"r2/r2", "r3/r3", "r4/r4", "r1/r1"}));
    // From r1 the left arrow wraps the other way, to r4.
    ASSERT_TRUE(g.click("mg/arrowleft"));
    EXPECT_EQ(g.view(), "r4");
    ASSERT_TRUE(g.click("mg/arrowleft"));
    EXPECT_EQ(g.view(), "r3");
}

TEST_F(Level1, EveryCloseUpOpensFromItsHotspotAndTheDownArrowLeadsBack) {
    struct Case {
        // Only the number of entries counts: {"r2", "r3"} means two clicks, and the names are
        // there for the reader.
        std::vector<std::string> turns;     // right-arrow clicks from r1
        std::vector<std::string> hotspots;  // clicked in order
        std::string closeUp;
        std::vector<std::string> back;  // views after each down-arrow click
    };
    use("g1_wood");  // so that the door hotspot opens its close-up
    // All cases share one game, so each has to end on a wall, where the right arrow can bring it
    // round to r1 for the next.
    for (const Case& c : std::vector<Case>{
             {{}, {"r1stone"}, "r1stone", {"r1"}},
             {{}, {"r1frame"}, "r1frame", {"r1"}},
             {{}, {"r1frontdoor"}, "r1frontdoor", {"r1"}},
             {{}, {"door2"}, "doorin", {"r1"}},
             {{"r2"}, {"r2guib"}, "r2guib", {"r2"}},
             {{"r2"}, {"r2guib", "guib_tablet"}, "r2guitop", {"r2"}},
             {{"r2"}, {"r2guib", "guib_chest"}, "r2guitop2", {"r2guitop", "r2"}},
             {{"r2"}, {"r2guitop"}, "r2guitop", {"r2"}},
             {{"r2"}, {"r2guitop", "to_guitop"}, "r2guitop2", {"r2guitop", "r2"}},
             {{"r2"}, {"r2dun"}, "r2dun", {"r2"}},
             {{"r2"}, {"r2metal"}, "r2metal", {"r2"}},
             {{"r2"}, {"r2tongs"}, "r2tongs", {"r2"}},
             {{"r2"}, {"r2win"}, "r2win", {"r2"}},
             {{"r2", "r3"}, {"r3gui"}, "r3gui", {"r3"}},
             {{"r2", "r3"}, {"r33j"}, "r33jiao", {"r3"}},
             {{"r2", "r3"}, {"r3box"}, "r3box", {"r3"}},
             {{"r2", "r3"}, {"r3tongs"}, "r3tongs", {"r3"}},
             {{"r2", "r3", "r4"}, {"r4gui"}, "r4gui", {"r4"}},
             {{"r2", "r3", "r4"}, {"r4tf"}, "r4tf", {"r4"}},
             {{"r2", "r3", "r4"}, {"r4box"}, "r4box", {"r4"}},
             {{"r2", "r3", "r4"}, {"r4wb"}, "r4wb", {"r4"}},
         }) {
        for (size_t i = 0; i < c.turns.size(); ++i) ASSERT_TRUE(g.click("mg/arrowright"));
        open(c.hotspots);
        EXPECT_EQ(g.view(), c.closeUp);
        EXPECT_EQ(scene().curRoom, c.closeUp);
        EXPECT_EQ(saved(), c.closeUp);
        EXPECT_TRUE(arrows(false, false, true)) << c.closeUp;
        for (size_t i = 0; i < c.back.size(); ++i) {
            ASSERT_TRUE(g.click("mg/arrowdown")) << c.closeUp;
            EXPECT_EQ(g.view(), c.back[i]);
            EXPECT_EQ(saved(), c.back[i]);
            // The last view in back is the wall. For {"r2guitop", "r2"} the first step still
            // expects just the down arrow, the second the two side arrows.
            bool wall = i + 1 == c.back.size();
            EXPECT_TRUE(arrows(wall, wall, !wall)) << "after down from " << c.closeUp;
        }
        while (g.view() != "r1") ASSERT_TRUE(g.click("mg/arrowright"));
    }
}

TEST_F(Level1, PuzzleJumpsSetTheViewOnArrivalAndSaveNothingUntilTheNextMove) {
    struct Case {
        std::string from;
        std::string to;
        std::vector<std::string> back;
    };
    // The way back depends on the view arrived at, not on where the jump began: r3guitop to r3gui
    // leads down to r3, not to r3guitop again.
    for (const Case& c : std::vector<Case>{{"r2guib", "r2guice", {"r2guib", "r2"}},
                                           {"r2win", "r2top2", {"r2win", "r2"}},
                                           {"r3gui", "r3guitop", {"r3gui", "r3"}},
                                           {"r3guitop", "r3gui", {"r3"}},
                                           {"r1frontdoor", "doorin", {"r1"}}}) {
        scene().curRoom = c.from;
        scene().goInside(c.from);
        // Taken after the scene is in place, so that only the jump is measured. The flush count
        // also catches a save that writes the same value again.
        std::string before = saved();
        int flushes = g.store->flushes;
        scene().puzzleJump(c.to);
        EXPECT_EQ(scene().curRoom, c.to);
        EXPECT_EQ(saved(), before);
        EXPECT_EQ(g.store->flushes, flushes);
        EXPECT_TRUE(arrows(false, false, true));
        for (auto& v : c.back) {
            ASSERT_TRUE(g.click("mg/arrowdown"));
            EXPECT_EQ(g.view(), v);
        }
    }
}

TEST_F(Level1, ADownArrowWithAnUnlistedViewLeavesTheViewAsItIs) {
    scene().goInside("r2metal");
    // Changes the name alone and leaves the picture, which shows that the down arrow goes by
    // curRoom: going by the picture would lead to r2.
    scene().curRoom = "nowhere";
    ASSERT_TRUE(g.click("mg/arrowdown"));
    EXPECT_EQ(g.view(), "r2metal");
    EXPECT_EQ(scene().curRoom, "nowhere");
}

TEST_F(Level1, TheDoorAnswersByWhatHasBeenUsed) {
    ASSERT_TRUE(g.click("mg/door2"));
    EXPECT_EQ(g.view(), "r1");
    EXPECT_EQ(g.find("msgmc/msg/msgtxt")->text(), Langs::text(29));
    use("g1_wood");
    ASSERT_TRUE(g.click("mg/door2"));
    EXPECT_EQ(g.view(), "doorin");
    // The door hotspot is on r1, so the close-up has to be left before the next try.
    ASSERT_TRUE(g.click("mg/arrowdown"));
    use("g1_doorkey");
    ASSERT_TRUE(g.click("mg/door2"));
    // With both items used, the same click ends the level: the root moves to level 2's frame and
    // level_ok is flushed as 1.
    EXPECT_EQ(g.root().currentFrame(), MainGame::levelFrame(2));
    EXPECT_EQ(std::get<std::int64_t>(g.store->flushed.at("level_ok")), 1);
}

TEST_F(Level1, TheDoorFootClosesOnceTheKeyIsUsed) {
    ASSERT_TRUE(g.click("mg/r1frontdoor"));
    EXPECT_EQ(g.view(), "r1frontdoor");
    ASSERT_TRUE(g.click("mg/arrowdown"));
    use("g1_doorkey");
    // Counted after use(), whose event may flush by itself. The click below is still taken, but it
    // must neither change the view nor save.
    int flushes = g.store->flushes;
    ASSERT_TRUE(g.click("mg/r1frontdoor"));
    EXPECT_EQ(g.view(), "r1");
    EXPECT_EQ(g.store->flushes, flushes);
}
