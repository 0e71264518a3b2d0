// Close-up of the gap beside the cabinet, with the stick.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class r2guice : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
