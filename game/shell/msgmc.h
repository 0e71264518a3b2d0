// The message popup: frames 2 to 75 show a message; on frame 75 it hides and stops.
#pragma once

#include "Clip.h"

namespace fc {

class msgmc : public Clip {
  public:
    static constexpr int kLastFrame = 75;
    void onBuilt() override;
};

}  // namespace fc
