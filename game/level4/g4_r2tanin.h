// Inside the chest: its button raises the code panel with the digits of the code lock.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r2tanin : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
