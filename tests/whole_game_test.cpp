// The whole game in one run: from the title through the four chambers, each finished by the
// player that knows its steps, to the ending, the results and a new run.
#include <gtest/gtest.h>

#include "softlock/Solver.h"

using namespace fc;

namespace {
// Plays one game through the level plans in order, entering only the first chamber itself, and
// checks progress and time after each, then the results page and a restart. Progress is read from
// the store's flushed values, where a missing key or a value of another type reads as -1, which no
// check here expects.
std::int64_t flushedInt(HeadlessGame& g, const std::string& key) {
    auto it = g.store->flushed.find(key);
    auto* v = it == g.store->flushed.end() ? nullptr : std::get_if<std::int64_t>(&it->second);
    return v ? *v : -1;
}
}  // namespace

TEST(WholeGame, TheFourChambersInARowEndOnTheResultsAndPlayAgainStartsANewRun) {
    // The table of times below has four entries, indexed by level - 1, so another number of plans
    // must end the test here.
    ASSERT_EQ(levelPlans().size(), 4u) << "every chamber has a plan";
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    std::uint32_t* times[] = {&g.root().lv1_time, &g.root().lv2_time, &g.root().lv3_time,
                              &g.root().lv4_time};
    for (const LevelPlan& plan : levelPlans()) {
        ASSERT_EQ(g.root().currentFrame(), MainGame::levelFrame(plan.level))
            << "each exit leads straight into the next chamber";
        EXPECT_EQ(flushedInt(g, "curlevel"), plan.level);
        std::string fault;
        ASSERT_TRUE(Solver(g, plan).finish(fault)) << "chamber " << plan.level << ": " << fault;
        EXPECT_EQ(flushedInt(g, "level_ok"), plan.level);
        EXPECT_GT(*times[plan.level - 1], 0u) << "chamber " << plan.level << " was timed";
    }
    // Waits at most 400 frames, so a game that never reaches the results fails the next check
    // instead of hanging.
    for (int i = 0; i < 400 && g.root().currentFrame() != MainGame::kResultsFrame; ++i) g.frames(1);
    MainGame& r = g.root();
    ASSERT_EQ(r.currentFrame(), MainGame::kResultsFrame);
    EXPECT_EQ(g.find("score")->text(), std::to_string(r.scr));
    EXPECT_GT(r.scr, 0);
    // The sum is in seconds: a total of 125 must show as "2 m 5 s ", trailing space included.
    std::uint32_t total = r.lv1_time + r.lv2_time + r.lv3_time + r.lv4_time;
    EXPECT_EQ(g.find("usedtime")->text(),
              std::to_string(total / 60) + " m " + std::to_string(total % 60) + " s ");

    ASSERT_TRUE(g.click("playagain"));
    g.frames(3);
    EXPECT_EQ(r.currentFrame(), MainGame::kTitleFrame);
    EXPECT_EQ(r.g2st_op, 0);
    EXPECT_EQ(r.g3_r1panop, 0);
    EXPECT_EQ(r.g4_r2guiop, 0);
    EXPECT_EQ(flushedInt(g, "level_ok"), 4) << "finished chambers stay unlocked";
}
