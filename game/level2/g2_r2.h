// Wall view r2: the placed spire, the niche it opens and the inserted sword.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2_r2 : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
