// The stone's open drawer, holding the slider.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class stoneop : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
