// Where clicks land, asked of the stage's own hit test: a point at which a click reaches a
// given clip, and every clip inside a part of the tree that a click can reach now.
#pragma once

#include <optional>
#include <vector>

#include "Clip.h"
#include "Geometry.h"

namespace fc {

class Stage;

// A stage point where a click reaches `clip` (Stage::clickTargetAt gives it back), or
// nothing when the clip or one above it is hidden, or everything it draws is covered.
std::optional<Point> clickPointFor(const Stage& stage, const Clip& clip);

// Valid while the tree stays as it was when asked.
struct ClickTarget {
    Clip* clip = nullptr;
    Point at;  // where a click reaches it
};

// Every clip in the subtree of `scope` (itself included) that a click can reach now, in
// drawing order, each with a point where a click reaches it.
std::vector<ClickTarget> clickTargetsIn(const Stage& stage, Clip& scope);

}  // namespace fc
