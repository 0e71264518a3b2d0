// The star box: the star plate is installed; pressed, it frees the knob.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r4box : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
