// Close-up of the wing place: the installed wing turns the plate and frees a key.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r1a2 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
