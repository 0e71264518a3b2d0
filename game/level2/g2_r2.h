// Wall view r2: the pincers on the rack (the spire, the niche and the chest are things).
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2_r2 : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
