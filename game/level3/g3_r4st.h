// Close-up of the stone under vines: the statue, three sockets, the cross button and the key
// compartment.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r4st : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
