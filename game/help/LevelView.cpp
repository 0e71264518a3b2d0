/*
 * Finds the scene among the root's direct children and tests whether one clip lies inside another.
 */
#include "LevelView.h"

#include "SceneBase.h"
#include "Stage.h"

namespace fc {

Clip* LevelView::scene(const Stage& stage) {
    if (!stage.root()) return nullptr;
    for (auto& c : stage.root()->children())
        if (dynamic_cast<SceneBase*>(c.get()) && c->visible()) return c.get();
    return nullptr;
}

// Climbs the parent links; a null `c` gives false.
bool LevelView::within(const Clip* c, const Clip& scope) {
    for (; c; c = c->parent())
        if (c == &scope) return true;
    return false;
}

}  // namespace fc
