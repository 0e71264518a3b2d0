// Close-up of the tunnel: six steps forward and back; the emery wheel lies at the end.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class mc_r2_tongs : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
