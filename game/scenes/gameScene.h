// The scene of level 1: four walls and 22 close-ups, and the two door hotspots of wall
// "r1" whose effect depends on what has been used.
#pragma once

#include "SceneBase.h"

namespace fc {

class gameScene : public SceneBase {
  public:
    static const ViewMap& levelMap();

  protected:
    const ViewMap& viewMap() const override { return levelMap(); }
    bool onHotspot(const std::string& hotspot) override;

  private:
    void go_doorin();
    void go_r1frontdoor();
};

}  // namespace fc
