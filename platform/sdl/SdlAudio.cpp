/*
 * Plays one music track at a time and short effects through the mixer library, which is opened on
 * the first sound. Each playMusic() call gets a new handle, and current_ holds the handle of the
 * track that is playing. A natural end travels from the mixer's callback through an SDL event to
 * deliverMusicEnd(), so the game's handler runs where that is called and not on the mixer's
 * thread. Loaded tracks and effects stay cached until destruction.
 */
#include "SdlAudio.h"

#include <cstdio>

namespace fc {

namespace {
constexpr int kEffectChannel = 0;  // reserved: effects never share it with anything else
}

std::atomic<SdlAudio*> SdlAudio::instance_{nullptr};

SdlAudio::SdlAudio(std::string soundFolder) : folder_(std::move(soundFolder)) {
    endEvent_ = SDL_RegisterEvents(1);
}

SdlAudio::~SdlAudio() {
    // In the other states there is nothing to release: open() undoes its own partial work when it
    // fails.
    if (state_ != State::Open) return;
    halt();
    mix_->HookMusicFinished(nullptr);
    instance_ = nullptr;
    mix_->HaltChannel(-1);
    for (auto& [name, m] : tracks_) mix_->FreeMusic(m);
    for (auto& [name, c] : effects_) mix_->FreeChunk(c);
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() {
    // The device is tried once. After a failure the state stays Silent, so later sounds neither
    // retry nor print the message again.
    if (state_ != State::Closed) return state_ == State::Open;
    std::string why;
    mix_ = MixerLib::get(why);
    if (!mix_) {
        why = "no sound library: " + why;
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else {
        mix_->Init(MIX_INIT_OGG);
        if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            why = SDL_GetError();
            mix_->Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!why.empty()) {
        std::fprintf(stderr, "sound: cannot open the audio device (%s) — the game runs silent\n",
                     why.c_str());
        state_ = State::Silent;
        return false;
    }
    mix_->AllocateChannels(4);
    mix_->ReserveChannels(1);
    // The mixer's callback takes no argument, so it finds this object through instance_, which is
    // set before the hook.
    instance_ = this;
    mix_->HookMusicFinished(&SdlAudio::onMusicFinished);
    state_ = State::Open;
    return true;
}

void SDLCALL SdlAudio::onMusicFinished() {
    // The mixer calls this on its own thread at a track's end, and also (on our thread) from
    // inside a halt we asked for. Only natural ends go to the game, as an event.
    SdlAudio* self = instance_;
    if (!self || self->halting_) return;
    int handle = self->current_;
    if (handle == 0) return;
    SDL_Event e{};
    e.type = self->endEvent_;
    e.user.code = handle;
    SDL_PushEvent(&e);
}

void SdlAudio::deliverMusicEnd(const SDL_Event& event) {
    int handle = event.user.code;
    // If track 3 ends and track 4 starts before the event is handled, 3 no longer matches current_
    // and the event is dropped.
    if (handle != current_ || !mix_ || mix_->PlayingMusic())
        return;  // stopped or replaced meanwhile
    // Cleared before the handler runs, because the handler may start another track and set these
    // again.
    current_ = 0;
    playing_ = nullptr;
    if (onEnd_) onEnd_(handle);
}

void SdlAudio::setMusicEndHandler(std::function<void(int)> handler) {
    onEnd_ = std::move(handler);
}

void SdlAudio::warnMissing(const std::string& name, const char* why) {
    // insert() reports whether the name is new, so each name is warned about once.
    if (missing_.insert(name).second)
        std::fprintf(stderr, "sound: cannot read %s.ogg (%s) — it stays silent\n", name.c_str(),
                     why);
}

Mix_Music* SdlAudio::music(const std::string& track) {
    if (auto it = tracks_.find(track); it != tracks_.end()) return it->second;
    Mix_Music* m = mix_->LoadMUS((folder_ + "/" + track + ".ogg").c_str());
    if (!m) {
        warnMissing(track, SDL_GetError());
        return nullptr;
    }
    return tracks_[track] = m;
}

Mix_Chunk* SdlAudio::chunk(const std::string& sound) {
    if (auto it = effects_.find(sound); it != effects_.end()) return it->second;
    SDL_RWops* file = SDL_RWFromFile((folder_ + "/" + sound + ".ogg").c_str(), "rb");
    // The 1 makes the mixer close `file` itself, whether or not the loading succeeds.
    Mix_Chunk* c = file ? mix_->LoadWAV_RW(file, 1) : nullptr;
    if (!c) {
        warnMissing(sound, SDL_GetError());
        return nullptr;
    }
    return effects_[sound] = c;
}

void SdlAudio::halt() {
    // HaltMusic() calls onMusicFinished() before it returns. The flag keeps that from being
    // reported as a natural end.
    halting_ = true;
    if (mix_) mix_->HaltMusic();
    halting_ = false;
    current_ = 0;
    playing_ = nullptr;
}

int SdlAudio::playMusic(const std::string& track, int fromMs) {
    int handle = nextHandle_++;
    if (!open()) return handle;
    // Goes through stopMusic() so that the old track's position can still be read afterwards.
    if (current_ != 0) stopMusic(current_);
    Mix_Music* m = music(track);
    if (!m) return handle;
    halting_ = true;  // starting over a finished track must not report it as ended
    // One play, no fade, and a start in seconds: fromMs 2500 becomes 2.5.
    int failed = mix_->FadeInMusicPos(m, 1, 0, fromMs / 1000.0);
    halting_ = false;
    if (failed) {
        warnMissing(track, SDL_GetError());
        return handle;
    }
    playing_ = m;
    fromMs_ = fromMs;
    startTicks_ = SDL_GetTicks64();
    current_ = handle;
    return handle;
}

void SdlAudio::stopMusic(int handle) {
    if (handle == 0 || handle != current_) return;
    // Read before halt(), which clears the handle and track it depends on. Only the last stopped
    // handle is remembered; older ones read 0.
    stoppedPositionMs_ = musicPosition(handle);
    stoppedHandle_ = handle;
    halt();
}

int SdlAudio::musicPosition(int handle) const {
    if (handle == stoppedHandle_ && handle != 0) return stoppedPositionMs_;
    if (handle == 0 || handle != current_ || !playing_) return 0;
    double seconds = mix_->GetMusicPosition(playing_);
    if (seconds >= 0) return static_cast<int>(seconds * 1000 + 0.5);
    // The mixer gives a negative position when it cannot tell, so the clock stands in: started at
    // 2000 ms and 500 ms ago gives 2500.
    return fromMs_ + static_cast<int>(SDL_GetTicks64() - startTicks_);
}

void SdlAudio::playEffect(const std::string& sound) {
    if (!open()) return;
    // With a fixed channel, a new effect cuts off one that is still sounding.
    if (Mix_Chunk* c = chunk(sound)) mix_->PlayChannelTimed(kEffectChannel, c, 0, -1);
}

}  // namespace fc
