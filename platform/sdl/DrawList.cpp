/*
 * Compares the copies of two frames and collects the output rectangles where they differ. It
 * relies on each op's bounds having been filled in beforehand, since changedBetween reads that
 * field and does not call boundsOf itself.
 */
#include "DrawList.h"

#include <algorithm>
#include <cmath>

namespace fc {

bool DrawOp::sameAs(const DrawOp& o) const {
    return texture == o.texture && alpha == o.alpha && flip == o.flip && angle == o.angle &&
           dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h &&
           centre.x == o.centre.x && centre.y == o.centre.y && key == o.key;
}

SDL_Rect boundsOf(const DrawOp& op) {
    double x0 = op.dst.x, y0 = op.dst.y, x1 = op.dst.x + op.dst.w, y1 = op.dst.y + op.dst.h;
    // Turns all four corners about the centre and keeps their extremes, because a turned rectangle
    // can reach outside dst.
    if (op.angle != 0) {
        double r = op.angle * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
        double cx = op.dst.x + op.centre.x, cy = op.dst.y + op.centre.y;
        double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
        x0 = y0 = 1e18;
        x1 = y1 = -1e18;
        for (int i = 0; i < 4; ++i) {
            double dx = xs[i] - cx, dy = ys[i] - cy;
            double x = cx + dx * c - dy * s, y = cy + dx * s + dy * c;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    // Floor and ceil run outward before the extra pixel: x 10.5 with width 4 gives 9 to 16, so
    // width 7.
    int l = int(std::floor(x0)) - 1, t = int(std::floor(y0)) - 1;
    int r = int(std::ceil(x1)) + 1, b = int(std::ceil(y1)) + 1;
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
}

void changedBetween(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now,
                    std::vector<SDL_Rect>& out) {
    if (before.size() == now.size()) {
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i].sameAs(before[i])) continue;
            // Both places count: the old one must be uncovered, the new one painted.
            out.push_back(before[i].bounds);
            out.push_back(now[i].bounds);
        }
        return;
    }
    std::size_t n = std::min(before.size(), now.size());
    std::size_t head = 0;
    while (head < n && now[head].sameAs(before[head])) ++head;
    std::size_t tail = 0;
    // Stopping at n - head keeps the tail from reusing ops already matched by the head. From A B C
    // to A X B C, head is 1 and tail 2, so only X is reported.
    while (tail < n - head && now[now.size() - 1 - tail].sameAs(before[before.size() - 1 - tail]))
        ++tail;
    for (std::size_t i = head; i < before.size() - tail; ++i) out.push_back(before[i].bounds);
    for (std::size_t i = head; i < now.size() - tail; ++i) out.push_back(now[i].bounds);
}

}  // namespace fc
