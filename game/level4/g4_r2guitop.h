// The cabinet's top: three coupled dials, the middle one the installed knob; all at 0 open it.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r2guitop : public PuzzleClip {
  protected:
    void setup() override;

  private:
    // One click: each dial moves by its change (0: stays).
    void turn(double d1, double d2, double d3);
};

}  // namespace fc
