// The slider panel's open compartment, with the weapon.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class r33jopct : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
