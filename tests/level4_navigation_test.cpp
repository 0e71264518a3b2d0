// Moving around chamber IV: the level number stored at once, the first view, every close-up
// opened from its hotspot and left by its down arrow, the deeper close-ups included.
#include <gtest/gtest.h>

#include "Level4Fixture.h"

using namespace fc;

// Drives chamber IV through its store and its clips, checking the view shown and the room stored
// after each move. Entering the level flushes curlevel and lands on r1, although the store held
// r3-taitop as the last room. The close-up test plays its whole table in one game, so a row starts
// from the wall where the row before it ended.
TEST(Level4Navigation, EnteringStoresTheLevelAtOnceAndOpensOnR1WhateverWasSaved) {
    HeadlessGame g;
    g.store->values["level_ok"] = std::int64_t{3};
    g.store->values["g4_curRoom"] = std::string("r3-taitop");
    ASSERT_TRUE(g.enterLevel(4));
    EXPECT_EQ(std::get<std::int64_t>(g.store->flushed.at("curlevel")), 4);
    EXPECT_EQ(g.scene(), "mg4");
    EXPECT_EQ(g.view(), "r1");
}

// wayBack holds one view per step of depth: r2-taninner takes two hotspots to reach and two arrow
// clicks to leave, first to r2-tan, then to r2.
TEST(Level4Navigation, EveryCloseUpOpensFromItsHotspotAndItsDownArrowLeadsBack) {
    struct Case {
        std::string wall;
        std::vector<std::string> hotspots;  // clicked in turn from the wall
        std::string closeUp;
        std::vector<std::string> wayBack;  // views after each down-arrow click
    };
    InLevel4 p;
    for (const Case& c : std::vector<Case>{
             {"r1", {"r1a1"}, "r1-a1", {"r1"}},
             {"r1", {"r1a2"}, "r1-a2", {"r1"}},
             {"r1", {"r1photo"}, "r1-photo", {"r1"}},
             {"r1", {"r1doortop"}, "r1-doortop", {"r1"}},
             {"r1", {"r1floor"}, "r1-floor", {"r1"}},
             {"r2", {"r2tan"}, "r2-tan", {"r2"}},
             {"r2", {"r2tan", "gai"}, "r2-taninner", {"r2-tan", "r2"}},
             {"r2", {"r2tan", "stone"}, "r2-c", {"r2-tan", "r2"}},
             {"r2", {"r2chick"}, "r2-chick", {"r2"}},
             {"r2", {"r2gui"}, "r2-gui", {"r2"}},
             {"r2", {"r2gui", "r2guitop"}, "r2-guitop", {"r2-gui", "r2"}},
             {"r2", {"r2penquan"}, "r2-penquan", {"r2"}},
             {"r3", {"r3ct"}, "r3-ct", {"r3"}},
             {"r3", {"r3xdesk"}, "r3-xdesk", {"r3"}},
             {"r3", {"r3gui"}, "r3-gui", {"r3"}},
             {"r4", {"r4box"}, "r4-box", {"r4"}},
             {"r4", {"r4wallbox"}, "r4-wallbox", {"r4"}},
             {"r4", {"r4tf"}, "r4-tf", {"r4"}},
             {"r4", {"r4d"}, "r4-d", {"r4"}},
             {"r4", {"r4gui"}, "r4-gui", {"r4"}},
         }) {
        p.wall(c.wall);
        for (auto& h : c.hotspots) p.tap(h);
        EXPECT_EQ(p.g.view(), c.closeUp);
        // The stored room has to follow the deeper moves too: on r2-c it must read r2-c, not the
        // r2-tan passed on the way.
        EXPECT_EQ(std::get<std::string>(p.g.store->flushed.at("g4_curRoom")), c.closeUp);
        for (auto& back : c.wayBack) {
            EXPECT_TRUE(p.shown("arrowdown")) << c.closeUp;
            p.down();
            EXPECT_EQ(p.g.view(), back) << "down from " << c.closeUp;
        }
        EXPECT_TRUE(p.shown("arrowleft") && p.shown("arrowright") && !p.shown("arrowdown"));
        // A fatal failure inside a helper ends only that helper, so the loop has to look for it
        // itself.
        if (::testing::Test::HasFatalFailure()) return;
    }
}
