// Close-up of the open casket on the cabinet, with the rusty key.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class R2guitop2 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
