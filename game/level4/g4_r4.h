// Wall view r4: the placed block, the star plate, the running wheel and the stick mechanism.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r4 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
