/*
 * Plays one track at a time and numbers each start, so an outdated handle cannot stop the current
 * track.
 */
#include "WebAudio.h"

#include "WebGlue.h"

namespace fc {

int WebAudio::playMusic(const std::string& track, int fromMs) {
    if (current_ != 0) stopMusic(current_);
    int handle = nextHandle_++;
    fc_js_music_play(track.c_str(), fromMs);
    current_ = handle;
    fromMs_ = fromMs;
    return handle;
}

void WebAudio::stopMusic(int handle) {
    if (handle == 0 || handle != current_) return;
    // Read before current_ is cleared: a track started at 5000 and stopped with 1200 elapsed
    // answers 6200 until another is stopped.
    stoppedPositionMs_ = musicPosition(handle);
    stoppedHandle_ = handle;
    fc_js_music_stop();
    current_ = 0;
}

int WebAudio::musicPosition(int handle) const {
    if (handle != 0 && handle == stoppedHandle_) return stoppedPositionMs_;
    if (handle == 0 || handle != current_) return 0;
    return fromMs_ + fc_js_music_elapsed();
}

void WebAudio::playEffect(const std::string& sound) {
    fc_js_effect_play(sound.c_str());
}

void WebAudio::setMusicEndHandler(std::function<void(int)> handler) {
    onEnd_ = std::move(handler);
}

void WebAudio::trackEnded() {
    int handle = current_;
    if (handle == 0) return;  // stopped or replaced meanwhile
    // Cleared first, so a handler that starts the next track does not stop this one or lose the
    // new handle.
    current_ = 0;
    if (onEnd_) onEnd_(handle);
}

}  // namespace fc
