// The cross button of the stone: pressed once the star, the sun and the moon are placed, it opens
// the compartment.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_mcr4ston : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
