// The number-lock box of view r3, wherever it is drawn: its rollers show the digits the root
// keeps for them, so the wall and the close-up agree.
#pragma once

namespace fc {

class Clip;
class MainGame;

// Sets the digits of the rollers box/p1 .. box/p4 inside `view`.
void showNumberLock(Clip& view, const MainGame& root);

}  // namespace fc
