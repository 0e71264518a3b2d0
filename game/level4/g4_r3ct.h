// The four-wheel code lock; open, it gives the stone block.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r3ct : public PuzzleClip {
  protected:
    void setup() override;

  private:
    void advance(int wheel);
};

}  // namespace fc
