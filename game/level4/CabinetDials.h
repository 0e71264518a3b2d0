// The three dials of the cabinet in view r2, wherever they are drawn: each at the angle the
// root keeps for it, so the wall, the cabinet and its top agree.
#pragma once

#include <array>
#include <string>

namespace fc {

class Clip;
class MainGame;

// Turns the clips at `paths` (first, middle, last dial) inside `view` to the dials' angles.
void showCabinetDials(Clip& view, const MainGame& root, const std::array<std::string, 3>& paths);

}  // namespace fc
