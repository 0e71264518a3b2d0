// The metal hand in the five holes: a click turns it and the prism drops out.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g2bilu_turn : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
