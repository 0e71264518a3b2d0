// Close-up of the four switches: the prism is the second; 4, 1, 3, 2 opens the compartment.
#pragma once

#include <array>
#include <string>

#include "PuzzleClip.h"

namespace fc {

class g2r1topge : public PuzzleClip {
  protected:
    void setup() override;

  private:
    void toggle(int n);

    // Switch states of this visit (1 off, 2 on) and the record of the presses.
    std::array<int, 4> z_i{1, 1, 1, 1};
    std::string cks_s = "a";
};

}  // namespace fc
