// The four-digit lock of chamber IV and its code, wherever they are drawn: the rollers of the
// number-lock box of view r3 show the digits the root keeps for them, and the plates of the
// chest's code panel of r2 show the code, so the wall and the close-ups agree.
#pragma once

namespace fc {

class Clip;
class MainGame;

// Sets the digits of the rollers box/p1 .. box/p4 inside `view`.
void showNumberLock(Clip& view, const MainGame& root);
// Sets the code on the plates panel/p1 .. panel/p4 inside `view`.
void showLockCode(Clip& view, const MainGame& root);

}  // namespace fc
