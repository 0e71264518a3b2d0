// Close-up of the ledge behind the window, with the stone bricks.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r2top2 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
