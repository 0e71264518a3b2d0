/*
 * Opens the SDL2_mixer shared library at run time and fills a table of function pointers from it.
 * get runs loadInto on its first call and afterwards hands out the same table or the same error.
 */
#include "MixerLib.h"

#include <dlfcn.h>

namespace fc {

namespace {

template <class F>
bool bind(void* lib, const char* name, F& fn) {
    fn = reinterpret_cast<F>(dlsym(lib, name));
    return fn != nullptr;
}

bool loadInto(MixerLib& m, std::string& error) {
    // RTLD_NOW resolves the library's functions here, so an unresolved one shows up as a failed
    // load and not in the middle of a later call.
    void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* why = dlerror();
        error = why ? why : "libSDL2_mixer-2.0.so.0 cannot be loaded";
        return false;
    }
    bool ok =
        bind(lib, "Mix_Init", m.Init) && bind(lib, "Mix_Quit", m.Quit) &&
        bind(lib, "Mix_OpenAudio", m.OpenAudio) && bind(lib, "Mix_CloseAudio", m.CloseAudio) &&
        bind(lib, "Mix_AllocateChannels", m.AllocateChannels) &&
        bind(lib, "Mix_ReserveChannels", m.ReserveChannels) &&
        bind(lib, "Mix_HookMusicFinished", m.HookMusicFinished) &&
        bind(lib, "Mix_LoadMUS", m.LoadMUS) && bind(lib, "Mix_LoadWAV_RW", m.LoadWAV_RW) &&
        bind(lib, "Mix_FreeMusic", m.FreeMusic) && bind(lib, "Mix_FreeChunk", m.FreeChunk) &&
        bind(lib, "Mix_FadeInMusicPos", m.FadeInMusicPos) &&
        bind(lib, "Mix_HaltMusic", m.HaltMusic) && bind(lib, "Mix_HaltChannel", m.HaltChannel) &&
        bind(lib, "Mix_PlayingMusic", m.PlayingMusic) &&
        bind(lib, "Mix_GetMusicPosition", m.GetMusicPosition) &&
        bind(lib, "Mix_PlayChannelTimed", m.PlayChannelTimed);
    if (!ok) {
        error = "libSDL2_mixer-2.0.so.0 lacks a function the game uses";
        // Pointers bound so far now dangle, but get returns nullptr after a failure, so no caller
        // receives them.
        dlclose(lib);
    }
    return ok;
}

}  // namespace

const MixerLib* MixerLib::get(std::string& error) {
    static MixerLib lib;
    static std::string why;
    // why has to be declared before loaded, whose initialiser writes into it.
    static bool loaded = loadInto(lib, why);
    error = why;
    return loaded ? &lib : nullptr;
}

}  // namespace fc
