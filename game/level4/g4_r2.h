// Wall view r2: the cabinet's dials turned as the root keeps them and the code on the chest's
// panel (its nook, owl, knob and panel are things).
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r2 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
