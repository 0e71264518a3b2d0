// Close-up of the pottery shelf: a closer look finds the trowel.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r3ciqi : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
