// Close-up of the chest of six drawers; drawer 4 holds the wooden handle.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g2_r3desk : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
