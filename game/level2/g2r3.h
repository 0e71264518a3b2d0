// Wall view r3: the placed pyramid.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g2r3 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
