// Wall view r1: the wheels of the sword stone and what has been placed in the mill-room.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2_r1 : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
