/*
 * Fills a table of SDL2_mixer function pointers at run time. MixerLib::get passes loadInto to
 * loadOnce, and loadInto opens the library, then looks up each function by name.
 */
#include "MixerLib.h"

#include "SharedLibrary.h"

namespace fc {

namespace {

bool loadInto(MixerLib& m, std::string& error) {
    void* lib = openSharedLibrary("libSDL2_mixer-2.0.so.0", error);
    if (!lib) return false;
    // The chain stops at the first name that cannot be bound, leaving the later pointers null, so
    // the table may be used only when this returns true.
    bool ok = bindFunction(lib, "Mix_Init", m.Init) && bindFunction(lib, "Mix_Quit", m.Quit) &&
              bindFunction(lib, "Mix_OpenAudio", m.OpenAudio) &&
              bindFunction(lib, "Mix_CloseAudio", m.CloseAudio) &&
              bindFunction(lib, "Mix_AllocateChannels", m.AllocateChannels) &&
              bindFunction(lib, "Mix_ReserveChannels", m.ReserveChannels) &&
              bindFunction(lib, "Mix_HookMusicFinished", m.HookMusicFinished) &&
              bindFunction(lib, "Mix_LoadMUS", m.LoadMUS) &&
              bindFunction(lib, "Mix_LoadWAV_RW", m.LoadWAV_RW) &&
              bindFunction(lib, "Mix_FreeMusic", m.FreeMusic) &&
              bindFunction(lib, "Mix_FreeChunk", m.FreeChunk) &&
              bindFunction(lib, "Mix_FadeInMusicPos", m.FadeInMusicPos) &&
              bindFunction(lib, "Mix_HaltMusic", m.HaltMusic) &&
              bindFunction(lib, "Mix_HaltChannel", m.HaltChannel) &&
              bindFunction(lib, "Mix_PlayingMusic", m.PlayingMusic) &&
              bindFunction(lib, "Mix_GetMusicPosition", m.GetMusicPosition) &&
              bindFunction(lib, "Mix_PlayChannelTimed", m.PlayChannelTimed);
    if (!ok) {
        // One message serves for whichever name failed to bind.
        error = "libSDL2_mixer-2.0.so.0 lacks a function the game uses";
    }
    return ok;
}

}  // namespace

const MixerLib* MixerLib::get(std::string& error) {
    return loadOnce<MixerLib>(loadInto, error);
}

}  // namespace fc
