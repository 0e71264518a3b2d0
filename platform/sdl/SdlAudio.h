// Music and the pickup sound with SDL2_mixer. Tracks and effects are
// <soundFolder>/<name>.ogg. When the device or a file cannot be opened the game runs silent:
// handles are still handed out and positions read 0.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "MixerLib.h"
#include "Services.h"

namespace fc {

class SdlAudio : public Audio {
  public:
    explicit SdlAudio(std::string soundFolder);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the audio device (once; also done on the first sound). False: running silent.
    bool open();

    int playMusic(const std::string& track, int fromMs) override;
    void stopMusic(int handle) override;
    int musicPosition(int handle) const override;
    void playEffect(const std::string& sound) override;
    void setMusicEndHandler(std::function<void(int handle)> handler) override;

    // The SDL event that tells the main loop a track played to its end (user.code = handle).
    Uint32 musicEndEvent() const { return endEvent_; }
    // Calls the end handler for the event's handle if that track is still the current one.
    // The main loop calls this inside Stage::runEvent.
    void deliverMusicEnd(const SDL_Event& event);

  private:
    static void SDLCALL onMusicFinished();
    void halt();
    Mix_Music* music(const std::string& track);
    Mix_Chunk* chunk(const std::string& sound);
    void warnMissing(const std::string& name, const char* why);

    std::string folder_;
    const MixerLib* mix_ = nullptr;  // loaded by open()
    enum class State { Closed, Open, Silent } state_ = State::Closed;
    Uint32 endEvent_ = 0;
    std::function<void(int)> onEnd_;
    std::map<std::string, Mix_Music*> tracks_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::set<std::string> missing_;

    int nextHandle_ = 1;
    int stoppedHandle_ = 0, stoppedPositionMs_ = 0;
    Mix_Music* playing_ = nullptr;
    int fromMs_ = 0;
    Uint64 startTicks_ = 0;

    // Shared with the mixer's thread.
    std::atomic<int> current_{0};       // handle of the track on the music channel, 0: none
    std::atomic<bool> halting_{false};  // a halt of ours is under way: not a natural end
    static std::atomic<SdlAudio*> instance_;
};

}  // namespace fc
