// Close-up of the cabinet's top: the stone tablet with the dials' answer and the box that
// holds the rusty key, shown open once the key has been taken.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r2guitop : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
