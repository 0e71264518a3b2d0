// Wall view r2: the star while it lies on the floor.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r2 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
