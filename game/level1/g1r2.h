// Wall view r2: the shield, the press handle and the sheet in the press.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r2 : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
