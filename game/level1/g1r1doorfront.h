// Close-up of the door's foot: the bricks, then the boards, bridge the spikes.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r1doorfront : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
