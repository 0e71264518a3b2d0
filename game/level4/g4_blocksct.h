// The tile grid's compartment with the door key.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_blocksct : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
