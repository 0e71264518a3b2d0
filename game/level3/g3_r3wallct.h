// The compartment of the symbol wall with the book page.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r3wallct : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
