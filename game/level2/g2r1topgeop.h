// The compartment behind the switches, with the capsule.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g2r1topgeop : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
