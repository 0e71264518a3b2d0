// The joystick lock: the handle goes into its socket; right, up, right, down, left opens it.
#pragma once

#include <string>

#include "PuzzleClip.h"

namespace fc {

class g4_r2chick : public PuzzleClip {
  protected:
    void setup() override;

  private:
    void move(int direction);
    std::string record_ = "a";  // one digit per move since entering
};

}  // namespace fc
