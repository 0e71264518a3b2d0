// Close-up of the stone: the cross groove, four dials and the drawer they open.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r1stone : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
