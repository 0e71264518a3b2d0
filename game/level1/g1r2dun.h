// Close-up of the shield: the star warhammer breaks it and the arrow falls out.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r2dun : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
