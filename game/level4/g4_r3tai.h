// The pedestal of the figure: placed and clicked, the figure opens the way up to the tiles.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r3tai : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
