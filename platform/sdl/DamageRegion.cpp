/*
 * Collects damage clipped to the area and merges after each addition, so the stored rectangles
 * stay disjoint and few. Once the region turns whole, the list no longer matters and further
 * additions are ignored.
 */
#include "DamageRegion.h"

namespace fc {

namespace {
long areaOf(const SDL_Rect& r) {
    return long(r.w) * long(r.h);
}
}  // namespace

void DamageRegion::add(const SDL_Rect& r) {
    if (whole_) return;
    SDL_Rect in;
    if (!SDL_IntersectRect(&r, &area_, &in)) return;
    rects_.push_back(in);
    merge();
}

void DamageRegion::merge() {
    // Overlapping rectangles become the one around both, until none overlap.
    for (bool merged = true; merged;) {
        // Each merge restarts the search, as the grown rectangle may now overlap one already
        // checked.
        merged = false;
        for (std::size_t i = 0; i < rects_.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rects_.size() && !merged; ++j)
                if (SDL_HasIntersection(&rects_[i], &rects_[j])) {
                    SDL_UnionRect(&rects_[i], &rects_[j], &rects_[i]);
                    rects_.erase(rects_.begin() + long(j));
                    merged = true;
                }
    }
    if (rects_.size() > kMaxRects) {
        SDL_Rect all = rects_[0];
        for (const auto& r : rects_) SDL_UnionRect(&all, &r, &all);
        rects_.assign(1, all);
    }
    long total = 0;
    for (const auto& r : rects_) total += areaOf(r);
    // The rectangles are disjoint here, so the sum counts no pixel twice. For a 100 by 100 area, a
    // total of 6000 makes it whole.
    if (double(total) >= kWholeShare * double(areaOf(area_))) {
        whole_ = true;
        rects_.clear();
    }
}

bool DamageRegion::cuts(const SDL_Rect& r) const {
    SDL_Rect in;
    if (whole_ || !SDL_IntersectRect(&r, &area_, &in)) return false;
    bool touched = false;
    for (const auto& d : rects_) {
        SDL_Rect both;
        if (!SDL_IntersectRect(&in, &d, &both)) continue;
        // An intersection as large as the clipped rectangle means one damage rectangle holds it
        // entirely, so nothing is cut.
        if (both.w == in.w && both.h == in.h) return false;  // wholly in one
        touched = true;
    }
    return touched;
}

std::vector<SDL_Rect> DamageRegion::rects() const {
    if (whole_) return {area_};
    return rects_;
}

}  // namespace fc
