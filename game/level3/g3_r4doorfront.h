// Close-up of the door under vines: cut free, unlocked with the door key, opened to leave.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r4doorfront : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
