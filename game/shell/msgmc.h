// The message popup: frames 2 to 75 show a message; on frame 75 it hides and stops. A longer
// text (a hint) can be held in full view a while longer (holdFor), until the next message.
#pragma once

#include "Clip.h"

namespace fc {

class msgmc : public Clip {
  public:
    static constexpr int kLastFrame = 75;
    static constexpr int kHoldFrame = 60;  // fully shown, before the fade
    void onBuilt() override;
    // Keeps the message that is showing on kHoldFrame for `ms` more; a new message drops it.
    void holdFor(int ms);

  private:
    int holdMs_ = 0;
    int shown_ = 0;  // counts messages, so a hold's timer only resumes its own
};

}  // namespace fc
