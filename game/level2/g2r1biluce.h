// Close-up of the rough surface: smeared with chalk it shows the three numbers of the stone.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2r1biluce : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
