// The viewer's large picture: frame 1 empty, then one frame per item labelled by its name.
#pragma once

#include "Clip.h"

namespace fc {

class ItemSubmc : public Clip {
  public:
    void onBuilt() override { stop(); }
};

}  // namespace fc
