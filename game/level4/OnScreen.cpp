/*
 * Walks the clip tree depth first from the root's children, and the first shown match gives its
 * frame.
 */
#include "OnScreen.h"

#include "MainGame.h"

namespace fc {

namespace {
const Clip* findShown(const Clip& c, std::string_view name) {
    for (auto& k : c.children()) {
        // A hidden clip hides its whole subtree from the search.
        if (k->removed() || !k->visible()) continue;
        if (k->symbol() && k->symbol()->name == name) return k.get();
        if (const Clip* f = findShown(*k, name)) return f;
    }
    return nullptr;
}
}  // namespace

int frameOnScreen(const MainGame& root, std::string_view name) {
    const Clip* c = findShown(root, name);
    return c ? c->currentFrame() : 0;
}

}  // namespace fc
