// The scene of level 3: four walls of the overgrown hall and eighteen close-ups.
#pragma once

#include "SceneBase.h"

namespace fc {

class gameScene3 : public SceneBase {
  public:
    static const ViewMap& levelMap();

  protected:
    const ViewMap& viewMap() const override { return levelMap(); }
};

}  // namespace fc
