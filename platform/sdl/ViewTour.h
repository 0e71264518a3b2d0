// The benchmark's walk: every view of every chamber built, shown in turn as a player would
// reach it, for a given number of view changes. Never used in play.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Stage.h"

namespace fc {

class ViewTour {
  public:
    // `restEachMs` 0: the memory walk, resting only after each round. Otherwise every view is
    // held that long once its pictures (and those one click away) are ready, and announced
    // then with "tour-view <chamber>:<label>", so CPU on each still view is read from outside.
    explicit ViewTour(int changes, double restEachMs = 0)
        : changes_(changes), restEachMs_(restEachMs) {}
    // Moves on to the next view when it is time; true when something new is to be drawn.
    // `ready`: nothing is being prepared in the background.
    bool step(Stage& stage, double nowMs, bool ready = true);

  private:
    static constexpr double kRestMs = 1000;  // after each round, for a reading from outside
    // A chamber is entered with its banner playing: a view held for a reading is announced
    // only after it.
    static constexpr double kBannerMs = 3000;
    std::vector<std::pair<int, std::string>> views_;  // (chamber, view label)
    int changes_;
    double restEachMs_;
    int done_ = 0;
    double restUntil_ = 0;
    double bannerUntil_ = 0;
    bool announced_ = true;  // the view shown last has been announced (or needs no word)
};

}  // namespace fc
