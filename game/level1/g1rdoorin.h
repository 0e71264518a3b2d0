// Close-up of the door: the lock takes the golden key and the open door is the exit.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1rdoorin : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
