// Wall view r1: shows what has been placed at the stone, the frame and the door.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r1 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
