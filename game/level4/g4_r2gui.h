// Close-up of the brass instrument cabinet; the knob shows once installed on its top.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r2gui : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
