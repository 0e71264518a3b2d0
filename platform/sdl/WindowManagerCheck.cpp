#include "WindowManagerCheck.h"

#include <SDL_syswm.h>

#if defined(__linux__) && defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>
#endif

namespace fc {

bool lacksWindowManager(SDL_Window* window) {
#if defined(__linux__) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // Xlib is already loaded by SDL; its functions are looked up rather than linked, so the
    // program needs no X library of its own.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return false;
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                unsigned long*, unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    auto internAtom = reinterpret_cast<InternAtom>(dlsym(xlib, "XInternAtom"));
    auto getProperty = reinterpret_cast<GetProperty>(dlsym(xlib, "XGetWindowProperty"));
    auto xfree = reinterpret_cast<Free>(dlsym(xlib, "XFree"));
    bool lacks = false;
    if (internAtom && getProperty && xfree) {
        // A window manager that follows the desktop conventions names its check window on the
        // root window; without one there is nobody to make a window fullscreen.
        Display* d = info.info.x11.display;
        Atom check = internAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        int status = getProperty(d, DefaultRootWindow(d), check, 0, 1, False, AnyPropertyType,
                                 &type, &format, &count, &after, &data);
        lacks = status == Success && count == 0;
        if (data) xfree(data);
    }
    dlclose(xlib);
    return lacks;
#else
    (void)window;
    return false;
#endif
}

}  // namespace fc
