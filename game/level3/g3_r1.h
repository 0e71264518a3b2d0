// Wall view r1: the dial plate as it stands and the installed cross button.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r1 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
