#include "HuntStates.h"

#include "RandomPlay.h"

namespace fc {

HuntSize HuntSize::fromEnvironment() {
    return {runSize("FC_SOFTLOCK_SEEDS", 2), runSize("FC_SOFTLOCK_STATES", 6),
            runSize("FC_SOFTLOCK_GAP", 300)};
}

std::string huntStates(const LevelPlan& plan, const HuntSize& size,
                       const std::function<void(HeadlessGame&, int, int)>& atState) {
    for (int seed = 1; seed <= size.seeds; ++seed) {
        HeadlessGame g;
        g.store->values["level_ok"] = std::int64_t{4};
        RandomPlay play(g, unsigned(seed), {plan.level});
        if (!g.enterLevel(plan.level)) return "cannot enter level " + std::to_string(plan.level);
        // The seeds spread their starts over the plan, so that random play also reaches
        // the puzzles behind a lock it would seldom open by chance.
        int start = (seed - 1) * int(plan.steps.size() - 1) / size.seeds;
        std::string fault;
        if (!Solver(g, plan).headStart(start, fault))
            return "level " + std::to_string(plan.level) + ", seed " + std::to_string(seed) + ": " +
                   fault;
        for (int state = 0; state < size.states; ++state) {
            for (int e = 0; e < size.gap; ++e) play.step();
            atState(g, seed, state);
        }
    }
    return "";
}

}  // namespace fc
