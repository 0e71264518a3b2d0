// The in-game menu: resume, back to the title, to the level select, and the music switch; on
// a touch screen also the home and walkthrough links, which the bar has no room for there.
#pragma once

#include "Clip.h"

namespace fc {

class mcMenu : public Clip {
  public:
    void onBuilt() override;
    void showLinks(bool shown);
};

}  // namespace fc
