// The loose brick beside the door; moved aside it shows the golden key.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class brickmove : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
