// Close-up of the press: sheet and handle go in, the handle turns, the sheet comes out flat.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r2metal : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
