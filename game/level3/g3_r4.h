// Wall view r4: the door with its lock, the vines, the statue by the stone and everything placed.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r4 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
