// The hint button in the side panel: each press shows one more detail of the hint for the
// step to take next (HintGiver) in the message popup, and counts towards the hints used this
// run (MainGame::hintsUsed) when it showed one.
#pragma once

#include "Clip.h"
#include "hints/HintGiver.h"

namespace fc {

class HintButton : public Clip {
  public:
    static constexpr int kHoldMs = 3000;  // how much longer a hint stays than a message
    void onBuilt() override;
    void press();

  private:
    HintGiver giver_;
};

}  // namespace fc
