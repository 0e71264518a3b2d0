// The joystick lock's compartment with the metal stick.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_chickct : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
