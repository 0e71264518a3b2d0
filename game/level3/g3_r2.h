// Wall view r2: the installed eye and round object, and the nail while it is in the wall.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r2 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
