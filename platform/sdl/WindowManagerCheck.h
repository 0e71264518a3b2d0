// Whether the window's display has a window manager to carry out fullscreen requests.
#pragma once

#include <SDL.h>

namespace fc {

// True only on an X11 display where no window manager runs (a bare X server, a kiosk): there a
// fullscreen request goes unanswered while SDL reports the new size as if it had been carried
// out. Anywhere else, or when it cannot be told, false.
bool lacksWindowManager(SDL_Window* window);

}  // namespace fc
