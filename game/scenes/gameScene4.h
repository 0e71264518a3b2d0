// The scene of level 4, the star-watcher's study: four walls and 21 close-ups, three of
// them reached only from another close-up.
#pragma once

#include "SceneBase.h"

namespace fc {

class gameScene4 : public SceneBase {
  public:
    static const ViewMap& levelMap();

  protected:
    const ViewMap& viewMap() const override { return levelMap(); }
};

}  // namespace fc
