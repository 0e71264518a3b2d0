// The pickax digging at the floor door; at its end the door is open.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g2_hoemv : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
