// Close-up of the box locked with the metal key; the crowbar lies inside.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r3box : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
