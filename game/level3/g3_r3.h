// Wall view r3: the symbol panel's buttons as its close-up shows them, numbers and all.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r3 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
