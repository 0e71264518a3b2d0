// Close-up of the five finger holes: the metal hand goes in and is turned by its own clip.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2r1bilu : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
