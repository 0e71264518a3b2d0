// Close-up of the cabinet: its door opens; its side leads to the gap beside it.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class r2gui : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
