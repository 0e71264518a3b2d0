// The frame's compartment, holding the thick iron sheet.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r1frameop : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
