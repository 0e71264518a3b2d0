// The background music of MainGame: one looping track per level and the mute switch.
#include "MainGame.h"
#include "Stage.h"

namespace fc {

void MainGame::startLevelMusic(int level) {
    Audio& audio = stage().services().audio;
    frame_i = level;
    if (channel >= 0) audio.stopMusic(channel);
    channelLevel_ = level;
    if (mute_i == 1) channel = audio.playMusic(trackName(level), 0);
}

void MainGame::onMusicEnd(int handle) {
    // Only the end of the current channel starts the next pass, and of the track that ended:
    // play again sets frame_i back to 1 while the last level's track plays on.
    if (handle != channel) return;
    if (isplay) channel = stage().services().audio.playMusic(trackName(channelLevel_), 0);
}

void MainGame::toggleMute() {
    Audio& audio = stage().services().audio;
    if (mute_i == 1) {
        pausePosition = channel >= 0 ? audio.musicPosition(channel) : 0;
        if (channel >= 0) audio.stopMusic(channel);
        isplay = false;
        mute_i = 2;
    } else {
        mute_i = 1;
        isplay = true;
        channelLevel_ = frame_i;
        channel = audio.playMusic(trackName(frame_i), pausePosition);
    }
    at("menumc/mubtn").gotoAndStop(mute_i);
}

}  // namespace fc
