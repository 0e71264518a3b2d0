// Close-up of the sword stone: three wheels; the right numbers release the sword.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2r1st : public Level2Clip {
  protected:
    void setup() override;

  private:
    bool matches() const;
};

}  // namespace fc
