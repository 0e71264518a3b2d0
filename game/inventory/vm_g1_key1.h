// The key in the viewer: rusty (frame 1) or polished (frame 2). Clicked with the emery
// wheel selected, it is polished.
#pragma once

#include "ViewerPicture.h"

namespace fc {

class vm_g1_key1 : public ViewerPicture {
  public:
    void onBuilt() override;
};

}  // namespace fc
