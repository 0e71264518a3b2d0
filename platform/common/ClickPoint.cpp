#include "ClickPoint.h"

namespace fc {

std::optional<Point> clickPointOf(const Stage& stage, const std::string& path) {
    Clip* c = stage.root() ? stage.root()->find(path) : nullptr;
    if (!c) return std::nullopt;
    for (Clip* p = c; p; p = p->parent())
        if (!p->visible()) return std::nullopt;
    Rect b = c->stageBounds();
    if (b.empty()) return std::nullopt;
    // The middle first, then a grid over the bounds (for shapes that are not rectangles).
    if (stage.clickTargetAt(b.center()) == c) return b.center();
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j) {
            Point p{b.x + b.w * i / 8, b.y + b.h * j / 8};
            if (stage.clickTargetAt(p) == c) return p;
        }
    return std::nullopt;
}

}  // namespace fc
