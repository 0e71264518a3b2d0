// The pickax digging at the floor door; at its end the door is open.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2_hoemv : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
