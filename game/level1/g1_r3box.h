// Close-up of the odd box: the polished key opens it; inside lies the hammerhead.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1_r3box : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
