// Close-up of the pedestal: the spire is placed on it; the mechanism beside it.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2r2t1 : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
