// The soft-lock hunt: from many states reached by random play in each level with a plan,
// a player that knows the level's steps takes over and must reach the exit by clicks only.
// Each state is a fork of the game, so the random play goes on from where it was.
// tools/long_runs.sh runs it at full size.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "softlock/RandomPlay.h"
#include "softlock/Solver.h"

using namespace fc;

namespace {
// Runs the solver in a child process on a copy of the game; "" when it finished the level.
std::string solveInChild(HeadlessGame& g, const LevelPlan& plan) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    pid_t kid = ::fork();
    if (kid < 0) return "no fork";
    if (kid == 0) {
        ::close(fds[0]);
        std::string fault;
        bool ok = Solver(g, plan).finish(fault);
        if (!ok) (void)!::write(fds[1], fault.data(), fault.size());
        ::_exit(ok ? 0 : 1);
    }
    ::close(fds[1]);
    std::string fault;
    char buf[512];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) fault.append(buf, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(kid, &status, 0);
    if (!WIFEXITED(status))
        return "the solver crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
    if (WEXITSTATUS(status) != 0 && fault.empty()) return "the solver failed";
    return fault;
}
}  // namespace

TEST(SoftLockHunt, EveryLevelCanBeFinishedFromStatesOfRandomPlay) {
    int seeds = runSize("FC_SOFTLOCK_SEEDS", 2);
    int states = runSize("FC_SOFTLOCK_STATES", 6);
    int gap = runSize("FC_SOFTLOCK_GAP", 300);
    ASSERT_FALSE(levelPlans().empty());
    for (const LevelPlan& plan : levelPlans()) {
        int deepest = 0, faults = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            HeadlessGame g;
            g.store->values["level_ok"] = std::int64_t{4};
            RandomPlay play(g, unsigned(seed), {plan.level});
            ASSERT_TRUE(g.enterLevel(plan.level));
            // The seeds spread their starts over the plan, so that random play also reaches
            // the puzzles behind a lock it would seldom open by chance.
            int start = (seed - 1) * int(plan.steps.size() - 1) / seeds;
            std::string fault;
            ASSERT_TRUE(Solver(g, plan).headStart(start, fault))
                << "level " << plan.level << ", seed " << seed << ": " << fault;
            for (int state = 0; state < states; ++state) {
                for (int e = 0; e < gap; ++e) play.step();
                deepest = std::max(deepest, RandomPlay::depth(g.root(), plan.level));
                std::string fault = solveInChild(g, plan);
                faults += !fault.empty();
                EXPECT_EQ(fault, "") << "level " << plan.level << ", seed " << seed << ", state "
                                     << state << " (after " << (state + 1) * gap << " events)";
            }
        }
        std::printf(
            "soft-lock hunt, level %d: %d seeds x %d states, deepest state %d (items "
            "found + used up), %d faults\n",
            plan.level, seeds, states, deepest, faults);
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
