// The press's bed as seen from wall r2, with the pressed sheet lying on it.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class mcr2press : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
