// Close-up of the cracked plaster: the trowel clears it, then opens the block behind.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r1wallbox : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
