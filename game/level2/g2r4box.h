// Close-up of the number lock: four digits that react once the knob lock is lit.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2r4box : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
