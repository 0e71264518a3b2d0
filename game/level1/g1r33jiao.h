// Close-up of the slider panel: the missing slider goes in, three positions open a compartment.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r33jiao : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
