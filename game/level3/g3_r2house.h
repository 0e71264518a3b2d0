// Close-up of the little house: the round object goes in and, turned, uncovers the eye.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r2house : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
