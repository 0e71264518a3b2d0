// Close-up of the chest: its lid and the stone wedged beside it lead on; the stone's hole once
// taken.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r2tan : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
