// Close-up of the weapon rack: the long-handled pincers hang there.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g2_r2jiujia : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
