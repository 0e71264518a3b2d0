// The spire mechanism: a click runs it; its first run moves the view on to r2t2.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g2mct_mv : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
