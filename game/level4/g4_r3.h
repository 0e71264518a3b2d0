// Wall view r3: the number lock's digits and the block lying in the open box.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r3 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
