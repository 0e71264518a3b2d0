// Close-up of the knob lock behind the nail: five knobs, each turning its left neighbour back.
#pragma once

#include <array>

#include "Level2Clip.h"

namespace fc {

// Knob `n` (1 to 5) turns one position on, 12 to 1; every knob but the first also turns its
// left neighbour one position back, which stays at 1 rather than wrapping: its catch holds it
// there. Returns whether the catch held the left neighbour.
bool turnKnob(std::array<int*, 5> knobs, int n);

class g2r4sbox : public Level2Clip {
  protected:
    void setup() override;

  private:
    void onKnob(int n);
};

}  // namespace fc
