// Close-up of the wall socket: the cross button goes in and, pressed, opens the niche with the
// moon.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r1wall : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
