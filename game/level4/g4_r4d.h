// The stick mechanism: the metal stick is installed and pressed; the figure comes within reach.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r4d : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
