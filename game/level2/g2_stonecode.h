// The sword stone's code, as the chalk brings it out on the slab: three numbers.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g2_stonecode : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
