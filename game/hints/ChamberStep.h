// A chamber's walk-through as data of the game: each step with what it needs, when it is done,
// where it happens and what it gives. The hint button and the tests' automated player read
// these same steps, so a hint always names a step that the player in the tests can take.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fc {

class MainGame;

struct ChamberStep {
    using Test = std::function<bool(const MainGame&)>;
    std::string name;
    // Nothing is left to do for this step in the current state.
    Test done;
    // What the step needs holds (items found or used up, puzzles solved).
    Test ready;
    std::string wall;        // the wall view where the step starts ("r4"); "" for the item bar
    std::string closeUp;     // the close-up opened from there; "" when it happens on the wall
    std::string gives;       // the item it gives, or what it changes
    bool drawnCode = false;  // it takes a code drawn anew each run
};

// What steps wait for: nothing, an item found (used up or not), an item used up.
bool nothing(const MainGame&);
ChamberStep::Test hasFound(std::string item);
ChamberStep::Test hasUsedUp(std::string item);
// A step that can never be done: the exit, the chamber's last step.
bool never(const MainGame&);

// The steps of chamber `level` in plan order, the exit last; empty for any other number.
const std::vector<ChamberStep>& chamberSteps(int level);
// The step to take next in `level`: the first in plan order whose needs hold and that is not
// done; nullptr when there is none (a soft lock, or no such chamber).
const ChamberStep* nextStep(const MainGame& r, int level);

// The steps of each chamber, one file each.
std::vector<ChamberStep> chamber1Steps();
std::vector<ChamberStep> chamber2Steps();
std::vector<ChamberStep> chamber3Steps();
std::vector<ChamberStep> chamber4Steps();

}  // namespace fc
