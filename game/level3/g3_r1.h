// Wall view r1: the dials of the plate as they stand.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r1 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
