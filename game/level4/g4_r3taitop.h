// The sixteen-tile grid: a click turns a tile and its neighbours; all turned opens it.
#pragma once

#include <array>

#include "PuzzleClip.h"

namespace fc {

class g4_r3taitop : public PuzzleClip {
  protected:
    void setup() override;

  private:
    void press(int tile);
    void flip(int tile);
    std::array<int, 16> tiles_{};  // b1..b16, state 1 or 2
};

}  // namespace fc
