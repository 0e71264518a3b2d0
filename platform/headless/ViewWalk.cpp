/*
 * Tours the chambers by clicks and reports those that count to afterClick(). run() sets the route,
 * hotspots() lists what to try on a wall, and click() judges whether a new view came up. `seen_`
 * lasts for the whole walk and separates first visits from later ones.
 */
#include "ViewWalk.h"

#include <cstdint>

namespace fc {

std::shared_ptr<MemoryStore> ViewWalk::allChambersOpen() {
    auto store = std::make_shared<MemoryStore>();
    store->values["level_ok"] = std::int64_t{3};
    return store;
}

bool ViewWalk::click(const std::string& path, const char* kind) {
    auto at = game_.clickPoint(path);
    if (!at) return false;
    std::string before = game_.view();
    // Runs even when the click then changes nothing, so it may have no matching afterClick().
    beforeClick();
    game_.click(path);
    game_.frames(2);
    std::string view = game_.view();
    // Menu clicks pass a kind because view() can be "" both before and after them.
    if (view == before && kind == nullptr) return false;
    Step step;
    step.at = *at;
    step.where = view.empty() ? "screen" : game_.scene() + ":" + view;
    step.kind = kind ? kind : (seen_.count(step.where) ? "later" : "first");
    seen_.insert(step.where);
    afterClick(step);
    return true;
}

std::vector<std::string> ViewWalk::hotspots() {
    std::vector<std::string> names;
    Clip* scene = game_.find(game_.scene());
    if (!scene) return names;
    for (auto& c : scene->children()) {
        const std::string& n = c->name();
        if (n.empty() || n.rfind("arrow", 0) == 0 || !c->hasClickHandler()) continue;
        if (game_.clickable(game_.scene() + "/" + n)) names.push_back(game_.scene() + "/" + n);
    }
    return names;
}

void ViewWalk::run() {
    click("startbtn", "first");
    for (int level = 1; level <= 4; ++level) {
        if (level > 1) {
            click("menubtn", "enter");
            click("menumc/loadbtn", "enter");
        }
        click("mc_levels/l" + std::to_string(level), "enter");
        game_.frames(61);  // the level banner has gone
        std::string scene = game_.scene();
        // The opening wall counts as seen, so returning to it is a "later" visit.
        seen_.insert(scene + ":" + game_.view());
        for (int wall = 0; wall < 4; ++wall) {
            for (const std::string& spot : hotspots()) {
                std::string wallView = game_.view();
                if (!click(spot)) continue;
                // The remaining names belong to this wall; if the way back fails, they are
                // dropped.
                if (!click(scene + "/arrowdown") || game_.view() != wallView) break;
            }
            click(scene + "/arrowright");
        }
    }
}

}  // namespace fc
