// SDL2_mixer, loaded when the sound device is first opened (after the title is up) instead
// of with the program: the library and the many codec libraries it pulls in were a good
// part of the program's start.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace fc {

struct MixerLib {
    // The library's functions, or nullptr (with the reason in `error`) when it cannot be
    // loaded. Loaded once; call from the main thread.
    static const MixerLib* get(std::string& error);

    int (*Init)(int flags) = nullptr;
    void (*Quit)() = nullptr;
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunksize) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int numchans) = nullptr;
    int (*ReserveChannels)(int num) = nullptr;
    void (*HookMusicFinished)(void (*musicFinished)()) = nullptr;
    Mix_Music* (*LoadMUS)(const char* file) = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* src, int freesrc) = nullptr;
    void (*FreeMusic)(Mix_Music* music) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
    int (*FadeInMusicPos)(Mix_Music* music, int loops, int ms, double position) = nullptr;
    int (*HaltMusic)() = nullptr;
    int (*HaltChannel)(int channel) = nullptr;
    int (*PlayingMusic)() = nullptr;
    double (*GetMusicPosition)(Mix_Music* music) = nullptr;
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
};

}  // namespace fc
