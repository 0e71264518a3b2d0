// Four Chambers for the desktop.
#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "DesktopApp.h"

int main(int, char*[]) {
#ifdef __GLIBC__
    // Pictures are large blocks, freed and made again as views come and go. A fixed threshold
    // gives each its own mapping, handed back to the system when freed, so memory stays
    // flat (glibc would otherwise raise the threshold and keep freed pictures in its heap).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The threads that rasterise pictures would each get a heap of their own, and each heap
    // keeps what it once held; two shared heaps keep that bounded.
    mallopt(M_ARENA_MAX, 2);
#endif
    fc::DesktopApp app;
    return app.run();
}
