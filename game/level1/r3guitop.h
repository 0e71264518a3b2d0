// Close-up of the cabinet top: four linked arrows that open the cabinet.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class r3guitop : public PuzzleClip {
  protected:
    void setup() override;

  private:
    void turn(int arrow);
};

}  // namespace fc
