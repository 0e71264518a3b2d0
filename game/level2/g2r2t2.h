// Close-up above the pedestal: once the spire is placed the metal hand lies there.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g2r2t2 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
