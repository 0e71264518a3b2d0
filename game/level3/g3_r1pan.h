// Close-up of the dial plate: four quarter-turn dials, three of them dragging a partner, over the
// axe compartment.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r1pan : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
