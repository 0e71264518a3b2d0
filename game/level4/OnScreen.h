// What a close-up shows during a visit and forgets when it is left: the frame its puzzle clip
// stands on while the view is on screen. A thing's state reads it so that the thing agrees
// with the visit, and falls back to what the next visit will show once the view is left.
#pragma once

#include <string_view>

namespace fc {

class MainGame;

// The frame of the shown clip of symbol `name` on screen, or 0 when none is shown.
int frameOnScreen(const MainGame& root, std::string_view name);

}  // namespace fc
