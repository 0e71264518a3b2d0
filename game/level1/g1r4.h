// Wall view r4: the hung weapon and the opened vent.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r4 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
