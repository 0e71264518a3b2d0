#include "RendererChoice.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace fc {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// False when the X server offers no direct rendering at all (no DRI, no NVIDIA GLX, as in
// a virtual display): OpenGL can then only be Mesa's CPU emulation. True when unknown.
bool mayHaveGpu(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    using Query = int (*)(Display*, const char*, int*, int*, int*);
    // libX11 is loaded with SDL; looked up so the game needs no link of its own to it.
    auto query = reinterpret_cast<Query>(dlsym(RTLD_DEFAULT, "XQueryExtension"));
    if (!query) return true;
    for (const char* ext : {"DRI3", "DRI2", "NV-GLX"}) {
        int op = 0, event = 0, error = 0;
        if (query(info.info.x11.display, ext, &op, &event, &error)) return true;
    }
    return false;
#else
    (void)window;
    return true;
#endif
}

// The OpenGL renderer string of the context SDL's renderer just made current, or "".
std::string glRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool hasVsync(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

RendererChoice software(SDL_Window* window, std::string why) {
    RendererChoice c;
    c.renderer = createSoftwareRenderer(window);
    if (!c.renderer) {
        c.why = std::string("no renderer (") + SDL_GetError() + ")";
        return c;
    }
    c.why = "renderer: software (" + why + ")";
    return c;
}

}  // namespace

RendererWish rendererWish(const char* value) {
    std::string v = lower(value ? value : "");
    if (v == "accelerated" || v == "gl" || v == "opengl") return RendererWish::Accelerated;
    if (v == "software") return RendererWish::Software;
    return RendererWish::Auto;
}

bool isCpuEmulation(const std::string& glRenderer) {
    std::string r = lower(glRenderer);
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software"})
        if (r.find(word) != std::string::npos) return true;
    return false;
}

SDL_Renderer* createSoftwareRenderer(SDL_Window* window) {
    // Unless the player set it, SDL would put the software renderer's window surface on an
    // OpenGL texture, which brings the emulation back.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

RendererChoice chooseRenderer(SDL_Window* window, RendererWish wish) {
    if (wish == RendererWish::Software) return software(window, "FC_RENDERER=software");
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool playerDriver = driver && *driver;
    if (wish == RendererWish::Auto && !playerDriver && !mayHaveGpu(window))
        return software(window, "the display has no direct rendering: OpenGL would run on the CPU");
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) return software(window, std::string("no accelerated renderer: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    std::string gl = glRendererName(r);
    if (wish == RendererWish::Auto && !playerDriver && isCpuEmulation(gl)) {
        SDL_DestroyRenderer(r);
        return software(window, "OpenGL here is " + gl + ", an emulation on the CPU");
    }
    RendererChoice c;
    c.renderer = r;
    c.vsync = hasVsync(r);
    c.emulatedGl = isCpuEmulation(gl);
    c.why = std::string("renderer: ") + info.name + (gl.empty() ? "" : " (" + gl + ")");
    if (wish == RendererWish::Accelerated) c.why += ", as FC_RENDERER asks";
    if (playerDriver) c.why += ", as SDL_RENDER_DRIVER asks";
    return c;
}

}  // namespace fc
