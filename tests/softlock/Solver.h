// A player that knows a level: it takes over a game in any state and plays the level to
// its exit by clicks only, one step at a time: the step the game's hints name (nextStep).
// The steps themselves (what each needs, when it is done) are the game's (chamberSteps); a
// chamber's plan, in a file of its own (see Level1Steps.cpp), adds to each the clicks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "hints/ChamberStep.h"

namespace fc {

class Solver;

struct Step {
    std::string name;  // the game's step of that name
    // Plays the step by clicks; false when a click the step needs cannot be made.
    std::function<bool(Solver&)> run;
};

struct LevelPlan {
    int level = 0;
    std::vector<Step> steps;  // in the game's order; the last one is the exit
    // The plan's step of that name, or nullptr.
    const Step* step(const std::string& name) const;
};

// Every level with a plan, in level order. A plan registers itself at start-up:
//   static const bool registered = registerLevelPlan(makePlan());
std::vector<LevelPlan>& levelPlans();
bool registerLevelPlan(LevelPlan plan);

class Solver {
  public:
    Solver(HeadlessGame& g, const LevelPlan& plan) : g(g), plan(plan) {}

    // Plays the level from the state it finds to the exit. On failure `fault` says which
    // step could not be taken, or that none could (a soft lock), and the state.
    bool finish(std::string& fault);
    // Takes the first `steps` steps that are due, never the exit: a head start for random play.
    bool headStart(int steps, std::string& fault);

    // --- moves the steps are written with; each fails (false) when its click cannot reach ---
    bool click(const std::string& path);
    bool clicks(const std::string& path, int n);
    // Back out of close-ups, the viewer, the menu and the popup onto a wall view of the level
    // (entering the level from wherever the game is).
    bool settle();
    void closeOverlays();
    bool wall(const std::string& label);
    // A click on a scene hotspot that must open `closeUp`.
    bool open(const std::string& hotspot, const std::string& closeUp);
    // Picks up the item at `path`: the clip of that name, or `item` when `path` is the spot
    // that hands it over.
    bool pick(const std::string& path, std::string item = "");
    bool select(const std::string& item);
    bool use(const std::string& item, const std::string& spot);
    // Opens the viewer on `viewed`, selects `other` and clicks the viewer's `picture`.
    bool combine(const std::string& viewed, const std::string& other, const std::string& picture);
    // Clicks a dial until the root field it drives reads `target` (at most `n` clicks).
    bool turnTo(const std::string& path, const int& field, int target, int n);

    bool found(const std::string& item) { return g.root().found(item); }
    bool used(const std::string& item) { return g.root().usedUp(item); }
    std::string describe();

    HeadlessGame& g;
    const LevelPlan& plan;
    std::string failedAt;  // the last click that could not be made
    // The walls and close-ups that wall() and open() reached during the last step taken.
    std::vector<std::string> visited;
    // Takes the step the game names next, by its clicks: false with `fault` when there is
    // none (a soft lock) or it failed. `taken` is set to the game's step.
    bool takeNextStep(std::string& fault, const ChamberStep** taken = nullptr);

  private:
    // At most `rounds` steps; with `beforeExit` it stops, content, before the exit.
    bool play(int rounds, bool beforeExit, std::string& fault);
};

}  // namespace fc
