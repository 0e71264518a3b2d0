// Music and the pickup sound through the page's Web Audio glue. The browser lets sound out
// only after the player's first tap or click; until then tracks count as playing from their
// position. A sound that cannot be loaded, or a browser without sound, leaves the game silent
// (the glue says so once on the console): handles are still handed out, positions still read.
#pragma once

#include <functional>
#include <string>

#include "Services.h"

namespace fc {

class WebAudio : public Audio {
  public:
    int playMusic(const std::string& track, int fromMs) override;
    void stopMusic(int handle) override;
    int musicPosition(int handle) const override;
    void playEffect(const std::string& sound) override;
    void setMusicEndHandler(std::function<void(int handle)> handler) override;

    // The glue reports that the current track played to its end. The page calls this inside
    // Stage::runEvent.
    void trackEnded();

  private:
    std::function<void(int)> onEnd_;
    int nextHandle_ = 1;
    int current_ = 0;  // handle of the track on the music channel, 0: none
    int fromMs_ = 0;
    int stoppedHandle_ = 0, stoppedPositionMs_ = 0;
};

}  // namespace fc
