// The axe cutting a set of vines (at the stone or at the door). At its end the close-up
// where the vines were cut last shows them gone.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_axemv : public PuzzleClip {
  public:
    static constexpr int kEnd = 50;
    static constexpr int kStone = 1, kDoor = 2;
    // A click on vines `which` (kStone or kDoor): cuts them with the selected axe, which is
    // used up at its second cut and deselected at either; without the axe, a refusal.
    void cut(int which);

  protected:
    void setup() override;
};

}  // namespace fc
