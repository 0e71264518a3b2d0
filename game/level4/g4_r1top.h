// Close-up above the door: the odd scroll lying on the lintel.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r1top : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
