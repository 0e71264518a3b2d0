// The button cabinet's compartment, with the stone cross.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class r4guict : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
