// The emery wheel in the viewer: clicked with the rusty key selected, it polishes the key.
#pragma once

#include "ViewerPicture.h"

namespace fc {

class g1_vm_salun : public ViewerPicture {
  public:
    void onBuilt() override;
};

}  // namespace fc
