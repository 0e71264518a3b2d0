// Close-up of the desk socket: the installed eye shows the card with the wheel code.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r2desk : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
