// Close-up of the weapon mount: the weapon hung there opens a hiding place with the pick.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g1r4wb : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
