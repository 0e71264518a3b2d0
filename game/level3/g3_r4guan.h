// Close-up of the altar: the statue set down uncovers the strange wheel.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r4guan : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
