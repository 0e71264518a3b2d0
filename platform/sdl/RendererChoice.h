// Which SDL renderer the window gets. Without a GPU, "accelerated" OpenGL is an emulation on
// the CPU (Mesa's llvmpipe or softpipe): it costs several times the CPU and memory of SDL's
// own software renderer, so that one is taken instead unless the player asks otherwise with
// FC_RENDERER=accelerated (or FC_RENDERER=software for the software renderer always).
#pragma once

#include <SDL.h>

#include <string>

#include "Services.h"

namespace fc {

enum class RendererWish { Auto, Accelerated, Software };

// FC_RENDERER's value: "accelerated" (or "gl"), "software", anything else or unset: Auto.
RendererWish rendererWish(const char* value);

// True when an OpenGL renderer string names a CPU emulation.
bool isCpuEmulation(const std::string& glRenderer);

struct RendererChoice {
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    bool emulatedGl = false;  // OpenGL kept although it runs on the CPU (as the player asked)
    std::string why;          // one line for the console: the renderer and the reason
};

// Makes the window's renderer as `wish` asks, falling back to the software renderer when
// the accelerated one cannot be made or is an emulation. renderer is nullptr only when no
// renderer at all can be made (SDL's error is then in `why`).
RendererChoice chooseRenderer(SDL_Window* window, RendererWish wish);

// The software renderer drawing straight into the window (no OpenGL underneath).
SDL_Renderer* createSoftwareRenderer(SDL_Window* window);

}  // namespace fc
