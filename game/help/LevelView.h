// The level view as the helpers for a stuck player see it: the scene of the chamber being
// played, and whether a stage point lies in the view (left of the side panel).
#pragma once

#include "Geometry.h"

namespace fc {

class Clip;
class Stage;

struct LevelView {
    static constexpr Rect kArea{0, 0, 1180, 720};
    // The scene clip of the chamber on screen, or nullptr outside the chambers.
    static Clip* scene(const Stage& stage);
    // Whether `c` is `scope` or lies inside it.
    static bool within(const Clip* c, const Clip& scope);
};

}  // namespace fc
