// What the puzzle clips of chamber II share: the root's wheels, digits and knobs as arrays, and
// the close-ups that take an item and then play an animation.
#pragma once

#include <array>
#include <string>

#include "PuzzleClip.h"

namespace fc {

class MainGame;
class gameScene2;

// The three wheels of the sword stone, the four digits of the number lock and the five knobs.
std::array<int*, 3> stoneWheels(MainGame& r);
std::array<int*, 4> boxDigits(MainGame& r);
std::array<int*, 5> lockKnobs(MainGame& r);

class Level2Clip : public PuzzleClip {
  protected:
    // The level 2 scene this clip sits in, or nullptr (a clip shown anywhere else).
    gameScene2* scene2() const;
    // Frame 1 takes `item` at `area1` (message `lang`); then `area2` of frame 2 plays on from
    // frame 3 to `last`, where the clip holds and offers `prize`.
    void placeThenPlay(const std::string& item, int lang, int last, const std::string& prize);
    // The exit door (a thing) where this view shows its lock: the door key at `keyhole` opens
    // it, and then `doorway` (shown from then on) leads out of the chamber.
    void exitDoor(const std::string& keyhole, const std::string& doorway);
};

}  // namespace fc
