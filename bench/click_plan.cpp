// click_plan: the clicks of the benchmark's visit run, worked out on the headless game so
// they land where the real program shows the same screens. Prints one line per click:
//   <x> <y> <kind> <view>
// in stage units (the display's pixels when the 1280x720 window fills the display); kind
// is "first" for a view's first visit, "later" for a visit of a view seen before, "enter"
// for clicks that start a level (its banner plays: not a view change to time).
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "SceneBase.h"

namespace {

struct Plan {
    fc::HeadlessGame game;
    std::set<std::string> seen;

    // Clicks `path` if it can be clicked and the screen then shows another view.
    bool click(const std::string& path, const char* kind = nullptr) {
        auto at = game.clickPoint(path);
        if (!at) return false;
        std::string before = game.view();
        game.click(path);
        game.frames(2);
        std::string view = game.view();
        if (view == before && kind == nullptr) return false;
        std::string k = kind ? kind : (seen.count(view) ? "later" : "first");
        seen.insert(view);
        std::printf("%.0f %.0f %s %s\n", at->x, at->y, k.c_str(),
                    view.empty() ? "screen" : view.c_str());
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
    Plan plan;
    plan.click("startbtn", "first");
    plan.click("mc_levels/l1", "enter");
    plan.game.frames(61);  // the level banner has gone
    std::string scene = plan.game.scene();
    plan.seen.insert(plan.game.view());
    for (int round = 0; round < 2; ++round)
        for (int wall = 0; wall < 4; ++wall) {
            for (const std::string& spot : plan.hotspots()) {
                std::string wallView = plan.game.view();
                if (!plan.click(spot)) continue;
                if (!plan.click(scene + "/arrowdown") || plan.game.view() != wallView) break;
            }
            plan.click(scene + "/arrowright");
        }
    return 0;
}
