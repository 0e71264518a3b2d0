// The level banner: shows the frame of the level being entered.
#pragma once

#include "Clip.h"

namespace fc {

class mc_charpter1 : public Clip {
  public:
    void onBuilt() override;
};

}  // namespace fc
