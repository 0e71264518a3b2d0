// Close-up of the vent: the pick opens its cover; behind it lies the wrench.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class mctongfenggaimv : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
