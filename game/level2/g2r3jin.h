// Close-up of the pyramid socket: the pyramid placed and pressed gives the chalk.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2r3jin : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
