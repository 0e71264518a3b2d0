// Wall view r3: the cabinet lid, the sliders and the compartment.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r3 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
