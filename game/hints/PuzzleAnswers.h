// The answers of the chambers' turning puzzles from the state they are in: how often to click
// each dial, arrow or button. The hint button's third hints say them, and the tests' player
// clicks by them, so a hint is always the move that solves the puzzle from where it stands.
#pragma once

#include <array>
#include <string>

namespace fc {

class MainGame;

// Chamber I, the sixteen buttons: the solution (1 up, 2 pressed), button by button.
inline constexpr std::array<int, 16> kCabinetButtons = {2, 1, 1, 1, 2, 1, 2, 2,
                                                        2, 2, 1, 2, 1, 1, 1, 2};
// Chamber I, the cabinet top: clicks (0 to 3) of arrows 1 to 4 (at index 1 to 4) that bring
// the arrows standing at `from` to their solution; each arrow turns others with it.
std::array<int, 5> cabinetArrowClicks(const std::array<int, 4>& from);
// Chamber III, the plate: clicks (0 to 3) of dials 1 to 4 that bring every dial, standing at
// `quarters` quarter turns, to 0; each dial drags another a quarter back.
std::array<int, 4> plateDialClicks(const std::array<int, 4>& quarters);
// Chamber IV, the cabinet top: clicks (0 to 3) of dials 1 to 3 from the angles they stand at.
std::array<int, 3> cabinetTopDialClicks(const MainGame& r);

// The third hints that depend on how far the puzzle was turned.
std::string stoneDialsHint(const MainGame& r);
std::string slidersHint(const MainGame& r);
std::string arrowsHint(const MainGame& r);
std::string plateDialsHint(const MainGame& r);
std::string cabinetTopHint(const MainGame& r);

}  // namespace fc
