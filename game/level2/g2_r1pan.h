// Close-up of the small lock: the odd key opens it and the spire lies behind.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2_r1pan : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
