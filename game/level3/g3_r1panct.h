// The axe compartment under the dial plate.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r1panct : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
