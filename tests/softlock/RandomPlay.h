// Random play that goes somewhere: each event is chosen among the clicks that would reach
// a clip (a scene hotspot, an item in the bar, a viewer picture, a button), item uses (an
// item selected, then a hotspot), the viewer with a combination, leaving and re-entering
// levels, and waits. Seeded, so a run can be repeated event by event.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "HeadlessGame.h"

namespace fc {

// The size of a random run: the environment variable `name` (set by tools/long_runs.sh for
// the full-size runs), else `fallback`, the suite's small size.
int runSize(const char* name, int fallback);

class RandomPlay {
  public:
    // Leaving a level returns to one of `levels`.
    RandomPlay(HeadlessGame& g, unsigned seed, std::vector<int> levels = {1, 2, 3, 4});
    // One event (a click or a short sequence of clicks) and a little time.
    void step();
    // How far the player got in `level`: items found plus items used up.
    static int depth(MainGame& r, int level);
    // The items of `level` found and not used up.
    static std::vector<std::string> held(MainGame& r, int level);

  private:
    void clickSomething(const std::string& under);
    void useAnItem();
    void viewerCombine();
    void leaveAndReturn();
    int level() const;
    template <class T>
    const T& pick(const std::vector<T>& v) {
        return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng_)];
    }

    HeadlessGame& g_;
    std::mt19937 rng_;
    std::vector<int> levels_;
};

}  // namespace fc
