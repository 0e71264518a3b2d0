// Wall view r4: the door with its lock and the statue while it stands by the stone.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r4 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
