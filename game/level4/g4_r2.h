// Wall view r2: the stone gone once the pick was used, the joystick handle and the knob
// once installed.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r2 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
