// What the puzzle clips of chamber II share: the root's wheels and digits as arrays, the
// close-ups that take an item and then play an animation, and the number displays that both a
// close-up and its wall show.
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
    // Wheels `t1`..`t3` show the sword stone's values.
    void showWheels();
    // Holders `t1`..`t4` write the number lock's digits into their text fields `t`, dimmed
    // while the lock has no power.
    void showDigits();
    // The niche above the pedestal: shut by `door` until the spire is placed, then open with
    // the metal hand `hand` until it is taken.
    void showNiche(const std::string& door, const std::string& hand);
};

}  // namespace fc
