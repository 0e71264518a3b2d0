// The states the soft-lock hunt reaches: for each seed, a head start of the plan's steps
// spread over the seeds, then random play with a stop every `gap` events. Checks run at each
// stop, each in a child process (InChild.h) so that random play goes on from where it was.
#pragma once

#include <functional>
#include <string>

#include "HeadlessGame.h"
#include "Solver.h"

namespace fc {

struct HuntSize {
    int seeds, states, gap;
    // The suite's small size, or the one tools/long_runs.sh sets (FC_SOFTLOCK_*).
    static HuntSize fromEnvironment();
};

// Calls `atState` at every stop of random play in `plan`'s level. Returns "" or why a head
// start could not be taken.
std::string huntStates(const LevelPlan& plan, const HuntSize& size,
                       const std::function<void(HeadlessGame&, int seed, int state)>& atState);

}  // namespace fc
