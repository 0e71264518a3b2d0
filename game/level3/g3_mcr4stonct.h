// The compartment of the stone with the door key.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_mcr4stonct : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
