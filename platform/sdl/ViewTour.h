// The memory benchmark's walk: every view of every chamber built, shown in turn as a player
// would reach it, for a given number of view changes. Never used in play.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Stage.h"

namespace fc {

class ViewTour {
  public:
    explicit ViewTour(int changes) : changes_(changes) {}
    // Moves on to the next view when it is time; true when something new is to be drawn.
    bool step(Stage& stage, double nowMs);

  private:
    static constexpr double kRestMs = 1000;  // after each round, for a reading from outside
    std::vector<std::pair<int, std::string>> views_;  // (chamber, view label)
    int changes_;
    int done_ = 0;
    double restUntil_ = 0;
};

}  // namespace fc
