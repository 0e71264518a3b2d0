// Wall view r4: the exit door with its lock (the locks, the stand, the trapdoor and the brick
// are things).
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2r4 : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
