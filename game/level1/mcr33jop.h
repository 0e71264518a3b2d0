// The slider compartment as seen from the wall, with the weapon lying in it.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class mcr33jop : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
