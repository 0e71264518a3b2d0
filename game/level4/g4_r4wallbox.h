// The wall box: the stone block goes in its groove; pressed, it frees the semicircle.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r4wallbox : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
