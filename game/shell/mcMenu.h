// The in-game menu: resume, back to the title, to the level select, and the music switch.
#pragma once

#include "Clip.h"

namespace fc {

class mcMenu : public Clip {
  public:
    void onBuilt() override;
};

}  // namespace fc
