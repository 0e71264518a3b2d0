// The spire mechanism: a click runs it; its first run moves the view on to r2t2.
#pragma once

#include "Level2Clip.h"

namespace fc {

class g2mct_mv : public Level2Clip {
  protected:
    void setup() override;
};

}  // namespace fc
