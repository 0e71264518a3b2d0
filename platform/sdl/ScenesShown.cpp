/*
 * Searches the stage's clip tree for the level scene on screen and, from its current view, lists
 * the frames a click can lead to.
 */
#include "ScenesShown.h"

#include "MainGame.h"

namespace fc {

namespace {
// Depth first, and the first match wins. A hidden clip rules out everything beneath it.
SceneBase* findScene(Clip& c) {
    if (!c.visible()) return nullptr;
    if (auto* s = c.as<SceneBase>()) return s;
    for (auto& child : c.children())
        if (auto* s = findScene(*child)) return s;
    return nullptr;
}
}  // namespace

// Level 1 carries no number: 1 gives "gameScene", 2 gives "gameScene2".
std::string sceneSymbolOf(int level) {
    return level == 1 ? "gameScene" : "gameScene" + std::to_string(level);
}

SceneBase* shownScene(const Stage& stage) {
    return stage.root() ? findScene(*stage.root()) : nullptr;
}

std::string viewsOneClickAway(const Stage& stage, std::vector<FrameRef>& out) {
    out.clear();
    Clip* root = stage.root();
    if (!root) return "";
    std::string shown = "root " + std::to_string(root->currentFrame());
    if (root->currentFrame() == MainGame::kTitleFrame)
        out.push_back({root->symbol(), MainGame::kLevelSelectFrame, Matrix{}});
    SceneBase* scene = shownScene(stage);
    if (!scene || !scene->symbol()) return shown;
    shown += " " + scene->name() + " " + scene->currentLabel();
    Matrix m = scene->stageMatrix();
    // A view whose name has no frame in the scene's symbol is skipped. The others are placed with
    // the matrix the scene has now.
    for (const std::string& view : scene->viewsOneClickAway())
        if (auto frame = scene->symbol()->frameOf(view))
            out.push_back({scene->symbol(), *frame, m});
    return shown;
}

}  // namespace fc
