// Close-up of the box with a hole: the sword opens it and the smooth brick lies inside.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2r2box : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
