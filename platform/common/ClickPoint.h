// Where on the stage a pointer click would reach a named clip: what tests and tools use to
// click like a person.
#pragma once

#include <optional>
#include <string>

#include "Geometry.h"
#include "Stage.h"

namespace fc {

// A stage point where a click would reach the clip at `path` from the root, or nothing when
// the clip is missing, hidden, or covered by another clip that takes the click.
std::optional<Point> clickPointOf(const Stage& stage, const std::string& path);

}  // namespace fc
