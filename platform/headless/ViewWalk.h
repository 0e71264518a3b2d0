// A visitor's walk through every view of every chamber, by clicks: from the title to the
// level select, then in each chamber one round of its walls, every close-up a click away
// from each wall and back to it, and through the menu to the next chamber. The benchmark
// times the same clicks on the real program; tests check what each click needed.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "HeadlessGame.h"

namespace fc {

class ViewWalk {
  public:
    struct Step {
        Point at;           // where the click lands, in stage units
        std::string kind;   // "first" or "later" visit of a view, or "enter" (menus, banners)
        std::string where;  // "<scene>:<label>", or "screen" outside the chambers
    };
    // A store with every chamber open, as after finishing the first three: the walk needs it.
    static std::shared_ptr<MemoryStore> allChambersOpen();

    explicit ViewWalk(HeadlessGame& game) : game_(game) {}
    virtual ~ViewWalk() = default;
    void run();

  protected:
    virtual void beforeClick() {}
    virtual void afterClick(const Step&) {}

  private:
    // Clicks `path` if it can be clicked and (unless `kind` is given) the screen then shows
    // another view.
    bool click(const std::string& path, const char* kind = nullptr);
    // The scene's named children that take a click, arrows aside.
    std::vector<std::string> hotspots();

    HeadlessGame& game_;
    std::set<std::string> seen_;
};

}  // namespace fc
