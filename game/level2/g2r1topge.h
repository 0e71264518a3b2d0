// Close-up of the four levers: the prism is the second's knob; 4, 1, 3, 2 opens the
// compartment. The levers drop back and the compartment shuts once the panel is left, until
// the capsule is out: then they stay up and it stays open.
#pragma once

#include <array>
#include <string>

#include "PuzzleClip.h"

namespace fc {

class g2r1topge : public PuzzleClip {
  public:
    // What a visit did, as proposed: a 'u' or 'd' for each lever, then "o" once the
    // compartment is open.
    static std::string visitOf(const std::array<bool, 4>& up, bool open);
    static bool leverUp(const std::string& visit, int n);
    static bool compartmentOpen(const std::string& visit);

  protected:
    void setup() override;

  private:
    void toggle(int n);

    // Lever states of this visit and the record of the presses.
    std::array<bool, 4> up_{};
    bool open_ = false;
    std::string cks_s = "a";
};

}  // namespace fc
