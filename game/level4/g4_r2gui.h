// Close-up of the brass instrument cabinet: its dials turned as the root keeps them.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r2gui : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
