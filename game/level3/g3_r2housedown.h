// Close-up under the house: the crowbar pulls the nail out of the wall.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r2housedown : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
