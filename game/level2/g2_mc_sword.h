// The sword in the stone: stuck until released, then it rises and flies to the bar by itself.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g2_mc_sword : public PuzzleClip {
  public:
    static constexpr int kReleased = 20;

  protected:
    void setup() override;
};

}  // namespace fc
