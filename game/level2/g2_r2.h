// Wall view r2: the placed spire and the inserted sword.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g2_r2 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
