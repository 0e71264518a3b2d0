// Wall view r4: the figure lying in the stick box's niche (its cabinet, safe, box, wheel and
// stick box are things).
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r4 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
