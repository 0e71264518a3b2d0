// The thick iron sheet in the viewer: a picture of several frames, held still.
#pragma once

#include "Clip.h"

namespace fc {

class vm_g1_metalpiece : public Clip {
  public:
    void onBuilt() override { gotoAndStop(1); }
};

}  // namespace fc
