// The locked cabinet: the key opens it; inside lies the stone hammer.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r4gui : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
