// What the hint button says: for the step the player should take next (nextStep), one more
// detail per press, where to look first, then what to do, then exactly what to do; when the
// next step changes, it starts again from where to look. It reads the game and changes none
// of it.
#pragma once

#include <string>

namespace fc {

class MainGame;

class HintGiver {
  public:
    // The text for one more press in chamber `level`, or "" when there is no step to hint
    // at (not in a chamber, or nothing can be done).
    std::string press(const MainGame& r, int level);
    // How far the hints for the current step have gone: 0 before the first press, 1 to 3.
    int detail() const { return detail_; }

  private:
    int level_ = 0;
    std::string step_;
    int detail_ = 0;
};

}  // namespace fc
