// Close-up of the wall with the dark brick: the smooth brick breaks it and the key falls out.
// The exit door's edge is in view, its lock with it.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2mc_brick : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
