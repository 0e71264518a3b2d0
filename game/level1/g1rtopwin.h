// Close-up of the window: the flattened sheet takes out the screw, three clicks open it.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1rtopwin : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
