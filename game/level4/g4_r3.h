// Wall view r3: what its close-ups have opened or placed, seen from the room.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r3 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
