// Close-up r2-tan, the chest and the stone beside it: the chest's code panel (a thing) carries
// the code on its plates.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r2tan : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
