// Four Chambers for the desktop.
#include <SDL.h>

#include "DesktopApp.h"

int main(int, char*[]) {
    fc::DesktopApp app;
    return app.run();
}
