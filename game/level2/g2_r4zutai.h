// Close-up of the compass stand: the placed compass, clicked, gives the odd key.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2_r4zutai : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
