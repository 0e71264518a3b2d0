// The parts of the output that a frame must draw again: a few rectangles, overlapping ones
// merged, each within the area drawn. When they would cover most of it, the whole area.
#pragma once

#include <SDL.h>

#include <vector>

namespace fc {

class DamageRegion {
  public:
    // More rectangles than this are merged into the one around them all.
    static constexpr std::size_t kMaxRects = 8;
    // From this share of the area on, the whole area is drawn (one pass, one copy out).
    static constexpr double kWholeShare = 0.6;

    // `area`: what may be drawn; nothing outside it is ever damaged.
    explicit DamageRegion(SDL_Rect area) : area_(area) {}

    void add(const SDL_Rect& r);
    void addAll(const std::vector<SDL_Rect>& rects) {
        for (const auto& r : rects) add(r);
    }
    void addWhole() { whole_ = true; }

    // True when `r` (within the area) is partly in the region: some of it is drawn, not all.
    bool cuts(const SDL_Rect& r) const;

    bool empty() const { return !whole_ && rects_.empty(); }
    bool whole() const { return whole_; }
    // The rectangles to draw (the whole area when whole()), disjoint after merging.
    std::vector<SDL_Rect> rects() const;

  private:
    void merge();

    SDL_Rect area_;
    std::vector<SDL_Rect> rects_;
    bool whole_ = false;
};

}  // namespace fc
