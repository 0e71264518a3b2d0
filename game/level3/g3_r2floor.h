// Close-up of the floor where the star lies.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r2floor : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
