// click_plan: the clicks of the benchmark's visit run, worked out on the headless game so
// they land where the real program shows the same screens. Prints one line per click:
//   <x> <y> <kind> <view>
// in stage units (the display's pixels when the 1280x720 window fills the display); kind
// is "first" for a view's first visit, "later" for a visit of a view seen before, "enter"
// for the clicks that go from one chamber to the next through the menu and the level select
// (a banner plays: not a view change to time); view is "<scene>:<label>" or "screen". All
// four chambers are walked, so the store must have them open (level_ok 3).
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "SceneBase.h"

namespace {

struct Plan {
    explicit Plan(std::shared_ptr<fc::MemoryStore> store) : game(std::move(store)) {}
    fc::HeadlessGame game;
    std::set<std::string> seen;  // "<scene>:<view>"

    // Clicks `path` if it can be clicked and the screen then shows another view.
    bool click(const std::string& path, const char* kind = nullptr) {
        auto at = game.clickPoint(path);
        if (!at) return false;
        std::string before = game.view();
        game.click(path);
        game.frames(2);
        std::string view = game.view();
        if (view == before && kind == nullptr) return false;
        std::string where = view.empty() ? "screen" : game.scene() + ":" + view;
        std::string k = kind ? kind : (seen.count(where) ? "later" : "first");
        seen.insert(where);
        std::printf("%.0f %.0f %s %s\n", at->x, at->y, k.c_str(), where.c_str());
        return true;
    }
    // The hotspots the view shows: the scene's named children that take a click.
    std::vector<std::string> hotspots() {
        std::vector<std::string> names;
        fc::Clip* scene = game.find(game.scene());
        if (!scene) return names;
        for (auto& c : scene->children()) {
            const std::string& n = c->name();
            if (n.empty() || n.rfind("arrow", 0) == 0 || !c->hasClickHandler()) continue;
            if (game.clickable(game.scene() + "/" + n)) names.push_back(game.scene() + "/" + n);
        }
        return names;
    }
};

}  // namespace

int main() {
    // Every chamber open, as after finishing the first three: the benchmark gives the real
    // program the same store.
    auto store = std::make_shared<fc::MemoryStore>();
    store->values["level_ok"] = std::int64_t{3};
    Plan plan(store);
    plan.click("startbtn", "first");
    for (int level = 1; level <= 4; ++level) {
        if (level > 1) {
            plan.click("menubtn", "enter");
            plan.click("menumc/loadbtn", "enter");
        }
        plan.click("mc_levels/l" + std::to_string(level), "enter");
        plan.game.frames(61);  // the level banner has gone
        std::string scene = plan.game.scene();
        plan.seen.insert(scene + ":" + plan.game.view());
        // One round of the walls: each close-up a click away, then back to its wall (a later
        // visit), then the next wall.
        for (int wall = 0; wall < 4; ++wall) {
            for (const std::string& spot : plan.hotspots()) {
                std::string wallView = plan.game.view();
                if (!plan.click(spot)) continue;
                if (!plan.click(scene + "/arrowdown") || plan.game.view() != wallView) break;
            }
            plan.click(scene + "/arrowright");
        }
    }
    return 0;
}
