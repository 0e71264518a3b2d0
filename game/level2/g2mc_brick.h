// Close-up of the wall with the dark brick: the smooth brick breaks it and the key falls out.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g2mc_brick : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
