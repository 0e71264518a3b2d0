// Close-up of the floor lid: the stone hammer breaks its bolt; under it lies the star plate.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r1floor : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
