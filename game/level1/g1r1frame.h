// Close-up of the wall frame: the arrow goes in, then a four-button code opens a compartment.
#pragma once

#include <string>

#include "PuzzleClip.h"

namespace fc {

class g1r1frame : public PuzzleClip {
  protected:
    void setup() override;

  private:
    void press(int n);
    std::string entered_;
};

}  // namespace fc
