// Close-up of the wedged stone: the pick frees it, in one step with one award.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r2c : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
