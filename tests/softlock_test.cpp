// The soft-lock hunt: from many states reached by random play in each level with a plan,
// a player that knows the level's steps takes over and must reach the exit by clicks only.
// Each state is a fork of the game, so the random play goes on from where it was.
// tools/long_runs.sh runs it at full size.
#include <gtest/gtest.h>

#include "softlock/HuntStates.h"
#include "softlock/InChild.h"
#include "softlock/RandomPlay.h"
#include "softlock/Solver.h"

using namespace fc;

namespace {
// Runs the solver in a child process on a copy of the game; "" when it finished the level.
std::string solveInChild(HeadlessGame& g, const LevelPlan& plan) {
    return inChild([&] {
        std::string fault;
        return Solver(g, plan).finish(fault) ? std::string() : fault;
    });
}
}  // namespace

TEST(SoftLockHunt, EveryLevelCanBeFinishedFromStatesOfRandomPlay) {
    HuntSize size = HuntSize::fromEnvironment();
    ASSERT_FALSE(levelPlans().empty());
    for (const LevelPlan& plan : levelPlans()) {
        int deepest = 0, faults = 0;
        std::string fault = huntStates(plan, size, [&](HeadlessGame& g, int seed, int state) {
            deepest = std::max(deepest, RandomPlay::depth(g.root(), plan.level));
            std::string fault = solveInChild(g, plan);
            faults += !fault.empty();
            EXPECT_EQ(fault, "") << "level " << plan.level << ", seed " << seed << ", state "
                                 << state << " (after " << (state + 1) * size.gap << " events)";
        });
        ASSERT_EQ(fault, "");
        std::printf(
            "soft-lock hunt, level %d: %d seeds x %d states, deepest state %d (items "
            "found + used up), %d faults\n",
            plan.level, size.seeds, size.states, deepest, faults);
    }
}

TEST(SoftLockHunt, ThePlanFinishesAFreshLevel) {
    for (const LevelPlan& plan : levelPlans()) {
        HeadlessGame g;
        std::string fault;
        EXPECT_TRUE(Solver(g, plan).finish(fault)) << "level " << plan.level << ": " << fault;
        EXPECT_EQ(std::get<std::int64_t>(g.store->flushed.at("level_ok")), plan.level);
    }
}
