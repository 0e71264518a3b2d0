#include "ClickTargets.h"

#include <algorithm>
#include <functional>

#include "Stage.h"

namespace fc {

namespace {

// The pictures, texts and hit areas inside `c` that take pointer input, topmost first.
void leavesOf(const Clip& c, std::vector<const Clip*>& out) {
    if (!c.visible() || !c.mouseEnabled() || c.absentTouchArea()) return;
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) leavesOf(**it, out);
    if (c.kind() != Clip::Kind::Symbol) out.push_back(&c);
}

std::vector<Rect> leafBoundsOnStage(const Stage& stage) {
    std::vector<const Clip*> leaves;
    if (stage.root()) leavesOf(*stage.root(), leaves);
    std::vector<Rect> out;
    out.reserve(leaves.size());
    for (const Clip* c : leaves) out.push_back(c->stageBounds());
    return out;
}

// Sorted coordinates of the edges that fall strictly inside [lo, hi], with both ends.
std::vector<double> cuts(double lo, double hi, const std::vector<double>& edges) {
    std::vector<double> v{lo, hi};
    for (double e : edges)
        if (e > lo && e < hi) v.push_back(e);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// Within `area`, the edges of every leaf bounds cut the plane into cells that each leaf
// either covers or misses as a whole (exactly so for upright rectangles): the middle of
// each cell stands for the cell. The largest cell whose middle reaches `clip` wins.
std::optional<Point> searchCells(const Stage& stage, const Clip& clip, const Rect& area,
                                 const std::vector<Rect>& leaves) {
    std::vector<double> ex, ey;
    for (const Rect& r : leaves) {
        if (r.x >= area.x + area.w || r.x + r.w <= area.x || r.y >= area.y + area.h ||
            r.y + r.h <= area.y)
            continue;
        ex.insert(ex.end(), {r.x, r.x + r.w});
        ey.insert(ey.end(), {r.y, r.y + r.h});
    }
    std::vector<double> xs = cuts(area.x, area.x + area.w, ex);
    std::vector<double> ys = cuts(area.y, area.y + area.h, ey);
    std::vector<Rect> cells;
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j)
            cells.push_back({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]});
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Rect& a, const Rect& b) { return a.w * a.h > b.w * b.h; });
    for (const Rect& cell : cells)
        if (stage.clickTargetAt(cell.center()) == &clip) return cell.center();
    return std::nullopt;
}

std::optional<Point> findPoint(const Stage& stage, const Clip& clip,
                               const std::vector<Rect>& leaves) {
    for (const Clip* p = &clip; p; p = p->parent())
        if (!p->visible()) return std::nullopt;
    // Where a person would aim first: the middle of the whole clip, then the middle of each
    // of its own pictures and hit areas; only then the parts left uncovered.
    Rect whole = clip.stageBounds();
    if (whole.empty()) return std::nullopt;
    if (stage.clickTargetAt(whole.center()) == &clip) return whole.center();
    std::vector<const Clip*> own;
    leavesOf(clip, own);
    for (const Clip* leaf : own) {
        Rect b = leaf->stageBounds();
        if (!b.empty() && stage.clickTargetAt(b.center()) == &clip) return b.center();
    }
    for (const Clip* leaf : own) {
        Rect b = leaf->stageBounds();
        if (b.empty()) continue;
        if (auto at = searchCells(stage, clip, b, leaves)) return at;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Point> clickPointFor(const Stage& stage, const Clip& clip) {
    return findPoint(stage, clip, leafBoundsOnStage(stage));
}

std::vector<ClickTarget> clickTargetsIn(const Stage& stage, Clip& scope) {
    std::vector<ClickTarget> found;
    for (const Clip* p = scope.parent(); p; p = p->parent())
        if (!p->visible() || !p->mouseEnabled()) return found;
    std::vector<Rect> leaves = leafBoundsOnStage(stage);
    // Hidden subtrees and those that let clicks through hold no target, nor does anything
    // inside a clip that takes clicks as one whole.
    std::function<void(Clip&)> walk = [&](Clip& c) {
        if (!c.visible() || !c.mouseEnabled()) return;
        if (c.hasClickHandler())
            if (auto at = findPoint(stage, c, leaves)) found.push_back({&c, *at});
        if (!c.mouseChildren()) return;
        for (auto& child : c.children()) walk(*child);
    };
    walk(scope);
    return found;
}

}  // namespace fc
