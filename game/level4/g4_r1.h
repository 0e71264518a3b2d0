// Wall view r1: the exit door with its lock.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r1 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
