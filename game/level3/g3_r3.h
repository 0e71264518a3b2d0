// Wall view r3: the box once opened and the trowel's handle while it is in its pot.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r3 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
