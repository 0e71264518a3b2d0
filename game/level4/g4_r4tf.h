// The running wheel: the stone stops it, then the round-headed handle can be taken.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r4tf : public PuzzleClip {
  protected:
    void setup() override;

  private:
    void onRestFrame();
};

}  // namespace fc
