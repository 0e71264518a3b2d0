// The hotspot of wall r4 that opens the door close-up, gone once the axe is used up.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r4doorf : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
