// The barbed hammerhead in the viewer: clicked with the stick selected, it is fitted to it.
#pragma once

#include "ViewerPicture.h"

namespace fc {

class g1_vm_bangtou : public ViewerPicture {
  public:
    void onBuilt() override;
};

}  // namespace fc
