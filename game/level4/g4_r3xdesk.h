// The writing desk: the semicircle goes in its groove; pressed, it frees the wing.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g4_r3xdesk : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
