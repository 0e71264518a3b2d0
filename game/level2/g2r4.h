// Wall view r4: the number lock's digits and the exit door with its lock.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2r4 : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
