// The scene of level 2: four walls and nineteen close-ups of the mill-room and armoury.
#pragma once

#include "SceneBase.h"

namespace fc {

class gameScene2 : public SceneBase {
  public:
    static const ViewMap& levelMap();

  protected:
    const ViewMap& viewMap() const override { return levelMap(); }
};

}  // namespace fc
