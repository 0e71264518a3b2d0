/*
 * Resolves the path from the stage's root, then leaves finding a reachable point to
 * clickPointFor().
 */
#include "ClickPoint.h"

#include "ClickTargets.h"

namespace fc {

std::optional<Point> clickPointOf(const Stage& stage, const std::string& path) {
    Clip* c = stage.root() ? stage.root()->find(path) : nullptr;
    if (!c) return std::nullopt;
    return clickPointFor(stage, *c);
}

}  // namespace fc
