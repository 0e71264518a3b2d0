// Close-up of the floor door: the pickax digs it open and the pyramid lies below.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g2r4floor : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
