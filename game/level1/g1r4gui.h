// Close-up of the button cabinet: sixteen buttons whose pattern opens a compartment.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r4gui : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
