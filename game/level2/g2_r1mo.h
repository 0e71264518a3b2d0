// Close-up of the millstone: the wooden handle turns it and uncovers the compass.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2_r1mo : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
