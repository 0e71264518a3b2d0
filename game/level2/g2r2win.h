// Close-up of the high window: its spring shutter, held up, shows the four-digit code.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g2r2win : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
