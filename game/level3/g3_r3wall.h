// Close-up of the symbol wall: twelve numbered buttons; the right five in order open the
// compartment. The wall starts unsolved on every visit.
#pragma once

#include "PuzzleClip.h"

namespace fc {

class g3_r3wall : public PuzzleClip {
  public:
    static constexpr const char* kSolution = "2b975";
    // Writes each button's number on its plaque: "c1/t/tt" to "c12/t/tt" below `panel` (this
    // close-up, or the panel as wall r3 shows it).
    static void numberButtons(Clip& panel);

  protected:
    void setup() override;
};

}  // namespace fc
