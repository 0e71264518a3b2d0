// Close-up of the arrow cabinet: closed until its top is solved, then the boards.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r3gui : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
