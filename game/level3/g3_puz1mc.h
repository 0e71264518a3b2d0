// One button of the symbol wall: a press records its symbol and plays the press, which
// stops lit on frame 20 once the wall is solved.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_puz1mc : public PuzzleClip {
  public:
    static constexpr int kLit = 20;
    char st = '1';  // the symbol this button adds to the record

  protected:
    void setup() override;
};

}  // namespace fc
