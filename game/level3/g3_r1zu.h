// Close-up of the three number wheels: set to the eye's code they open on the metal key.
#pragma once

#include <array>

#include "PuzzleClip.h"

namespace fc {

class g3_r1zu : public PuzzleClip {
  protected:
    void setup() override;

  private:
    void turn(int wheel);
    // The wheel values c_1 to c_3: kept only while the close-up is shown.
    std::array<int, 3> c_{1, 1, 1};
};

}  // namespace fc
