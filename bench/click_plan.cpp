// click_plan: the clicks of the benchmark's visit run (every view of every chamber, see
// ViewWalk), worked out on the headless game so they land where the real program shows the
// same screens. Prints one line per click:
//   <x> <y> <kind> <view>
// in stage units (the display's pixels when the 1280x720 window fills the display); kind
// is "first" for a view's first visit, "later" for a visit of a view seen before, "enter"
// for the clicks that go from one chamber to the next through the menu and the level select
// (a banner plays: not a view change to time); view is "<scene>:<label>" or "screen". The
// real program's store must have every chamber open (level_ok 3), as the walk's has.
#include <cstdio>

#include "ViewWalk.h"

namespace {

class PrintedWalk : public fc::ViewWalk {
  public:
    using ViewWalk::ViewWalk;

  protected:
    void afterClick(const Step& s) override {
        std::printf("%.0f %.0f %s %s\n", s.at.x, s.at.y, s.kind.c_str(), s.where.c_str());
    }
};

}  // namespace

int main() {
    fc::HeadlessGame game(fc::ViewWalk::allChambersOpen());
    PrintedWalk(game).run();
    return 0;
}
