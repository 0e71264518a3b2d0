// The stick in the viewer: bare (frame 1) or the star warhammer (frame 2). Clicked with the
// hammerhead selected, the two are assembled.
#pragma once

#include "ViewerPicture.h"

namespace fc {

class g1_vm_stick : public ViewerPicture {
  public:
    void onBuilt() override;
};

}  // namespace fc
