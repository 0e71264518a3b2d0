// A thing in a room that can change (a drawer, a lid, a lever, a socket with or without its
// item): one symbol whose frame labels are its states, placed in every view that shows it.
// Its frame is never set by puzzle code: when built, and at the end of every event, it shows
// the state that its one state function (ThingStates) gives for the game's state now. A state
// may have an arrival: frames labelled "<state>~" before the state's own frame, played when
// the state is reached while the thing is on screen (a lid swinging open); a thing built in a
// state shows it at once.
#pragma once

#include <string>

#include "Clip.h"

namespace fc {

class Thing : public Clip {
  public:
    void onBuilt() override;
    // Brings the frame to the state the game is in now.
    void refresh();
    // The frame that state `s` stands for, or 0 when the symbol has no such state.
    int frameOfState(const std::string& s) const;

  private:
    std::string shown_;  // the state last shown ("" before the first refresh)
};

}  // namespace fc
