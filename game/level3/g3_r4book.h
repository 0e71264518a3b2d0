// Close-up of the book: the page goes into the tear and the nail cuts out the cross button.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r4book : public PuzzleClip {
  protected:
    void setup() override;
};

}  // namespace fc
