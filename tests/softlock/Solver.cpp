/*
 * Turns the step that the game's hints name into the clicks a level plan holds for it. play()
 * loops over takeNextStep(), which finds the plan's step by name and runs it; the step calls back
 * into moves such as wall(), open(), pick() and use(), which all end in click(). A move that fails
 * returns false and leaves the reason in failedAt, and takeNextStep() folds that into the fault
 * text. pick() and use() ask the game first whether their work is done, so a step left half
 * finished is resumed.
 */
#include "Solver.h"

#include "ItemCatalogue.h"
#include "ItemMc.h"

namespace fc {

// The list is built on the first call, so plans registered by static initialisers of other source
// files find it ready whatever order those run in.
std::vector<LevelPlan>& levelPlans() {
    static std::vector<LevelPlan> plans;
    return plans;
}

bool registerLevelPlan(LevelPlan plan) {
    auto& plans = levelPlans();
    // Plans may register in any order: with levels 1 and 4 present, level 3 goes in before 4.
    auto at = plans.begin();
    while (at != plans.end() && at->level < plan.level) ++at;
    plans.insert(at, std::move(plan));
    return true;
}

const Step* LevelPlan::step(const std::string& name) const {
    for (const Step& s : steps)
        if (s.name == name) return &s;
    return nullptr;
}

bool Solver::click(const std::string& path) {
    if (g.click(path)) return true;
    failedAt = path;
    return false;
}

bool Solver::clicks(const std::string& path, int n) {
    for (int i = 0; i < n; ++i)
        if (!click(path)) return false;
    return true;
}

void Solver::closeOverlays() {
    // The menu first: it lies over the viewer, which lies over the menu button.
    if (Clip* menu = g.find("menumc"); menu && menu->visible()) click("menumc/btn_resume");
    if (Clip* viewer = g.find("viewmc"); viewer && viewer->visible()) click("viewmc/closebtn");
}

bool Solver::settle() {
    g.advance(1100);  // flights, dial turns and timed checks run out
    MainGame& r = g.root();
    closeOverlays();
    if (r.currentFrame() >= MainGame::kEndingFrame && r.currentFrame() < MainGame::kResultsFrame)
        g.advance(4000);  // the ending runs on into the results
    int levelFrame = MainGame::levelFrame(plan.level);
    if (r.currentFrame() != levelFrame) {
        g.store->values["level_ok"] = std::int64_t{4};  // the hunt may start any level
        if (r.currentFrame() == MainGame::kResultsFrame && !click("playagain")) return false;
        g.advance(200);
        if (!g.enterLevel(plan.level)) {
            failedAt = "enter level " + std::to_string(plan.level);
            return false;
        }
        closeOverlays();
    }
    std::string scene = g.scene();
    // Failed clicks are ignored here, as the view check below decides the outcome.
    for (int i = 0; i < 4 && g.clickable(scene + "/arrowdown"); ++i) click(scene + "/arrowdown");
    std::string v = g.view();
    // A wall label is two characters, such as "r3"; a close-up such as "r3-ct" is longer, and an
    // empty view fails too.
    if (v.size() != 2 || v[0] != 'r') {
        failedAt = "back out of view '" + v + "'";
        if (Clip* down = g.find(scene + "/arrowdown")) {
            // Names the clip that would receive a click at the arrow's centre, with its path built
            // upwards and the parentless root left out.
            Clip* top = g.stage->clickTargetAt(down->stageBounds().center());
            std::string path;
            for (Clip* c = top; c && c->parent(); c = c->parent()) path = "/" + c->name() + path;
            failedAt += std::string(g.stage->inputBlocked() ? ", input blocked" : "") +
                        ", the down arrow " + (down->visible() ? "shown" : "hidden") +
                        (top ? " under " + path : "");
        }
        return false;
    }
    return true;
}

// Starts from settle(), which backs out of close-ups, so a step calls this before open() and not
// after.
bool Solver::wall(const std::string& label) {
    if (!settle()) return false;
    std::string scene = g.scene();
    // The bound ends the turning when right turns never reach the label.
    for (int i = 0; i < 4 && g.view() != label; ++i)
        if (!click(scene + "/arrowright")) return false;
    if (g.view() == label) {
        visited.push_back(label);
        return true;
    }
    failedAt = "turn to " + label;
    return false;
}

bool Solver::open(const std::string& hotspot, const std::string& closeUp) {
    if (!click(g.scene() + "/" + hotspot)) return false;
    if (g.view() == closeUp) {
        visited.push_back(closeUp);
        return true;
    }
    failedAt = hotspot + " opens '" + g.view() + "', not " + closeUp;
    return false;
}

bool Solver::pick(const std::string& path, std::string item) {
    // "mg4/g4_r3ct/g4_cube" gives "g4_cube"; a path without a slash is taken whole, since npos + 1
    // is 0.
    if (item.empty()) item = path.substr(path.rfind('/') + 1);
    if (found(item)) return true;
    if (!click(path)) return false;
    g.advance(301);  // the flight
    if (found(item)) return true;
    failedAt = "pick up " + item;
    return false;
}

bool Solver::select(const std::string& item) {
    if (!g.root().isSelected(item) && !click("itemsbar/" + item)) return false;
    if (g.root().isSelected(item)) return true;
    failedAt = "select " + item;
    return false;
}

// Success is judged by the item being used up, so this suits only items that their spot consumes.
bool Solver::use(const std::string& item, const std::string& spot) {
    if (used(item)) return true;
    if (!select(item) || !click(spot)) return false;
    if (used(item)) return true;
    failedAt = "use " + item + " on " + spot;
    return false;
}

bool Solver::combine(const std::string& viewed, const std::string& other,
                     const std::string& picture) {
    if (!settle()) return false;
    if (!g.doubleClick("itemsbar/" + viewed)) {
        failedAt = "open the viewer on " + viewed;
        return false;
    }
    g.advance(600);
    bool ok = select(other) && click("viewmc/itemsmc/" + picture);
    // The close click comes first in the expression so that the viewer is shut even when combining
    // failed. True means only that the clicks landed, not that the items combined.
    return click("viewmc/closebtn") && ok;
}

// `field` must refer to the live game variable, as it is read again after each click; a copy would
// never reach the target. A dial already at `target` gets no click.
bool Solver::turnTo(const std::string& path, const int& field, int target, int n) {
    for (int i = 0; i < n && field != target; ++i)
        if (!click(path)) return false;
    if (field == target) return true;
    failedAt = "turn " + path + " to " + std::to_string(target);
    return false;
}

std::string Solver::describe() {
    MainGame& r = g.root();
    std::string s = "frame " + std::to_string(r.currentFrame()) + ", view '" + g.view() + "'";
    std::string held, usedUp;
    std::string prefix = "g" + std::to_string(plan.level) + "_";
    for (auto& c : kItemCatalogue) {
        std::string name(c.name);
        if (name.rfind(prefix, 0) != 0) continue;
        // Used up is tested first, so an item that is also found is listed once; a star marks a
        // held item that is selected.
        if (r.usedUp(name))
            usedUp += " " + name;
        else if (r.found(name))
            held += " " + name + (r.isSelected(name) ? "*" : "");
    }
    return s + ", held:" + held + ", used:" + usedUp;
}

bool Solver::finish(std::string& fault) {
    // The bound turns endless repetition into a fault: a plan of 14 steps gets 56 rounds.
    return play(4 * int(plan.steps.size()), false, fault);
}

bool Solver::headStart(int steps, std::string& fault) {
    return play(steps, true, fault);
}

bool Solver::takeNextStep(std::string& fault, const ChamberStep** taken) {
    const ChamberStep* next = nextStep(g.root(), plan.level);
    // Set before anything can fail, so the caller learns which step was due even on a false
    // return, or null when there was none.
    if (taken) *taken = next;
    if (!next) {
        fault = "soft lock: no step can be taken (" + describe() + ")";
        return false;
    }
    const Step* step = plan.step(next->name);
    if (!step) {
        fault = "the plan has no clicks for the step '" + next->name + "'";
        return false;
    }
    // Both records describe one step only, so leftovers of the previous step must not reach the
    // fault text.
    failedAt.clear();
    visited.clear();
    if (step->run(*this)) return true;
    fault = "step '" + next->name + "' failed at " + failedAt + " (" + describe() + ")";
    return false;
}

bool Solver::play(int rounds, bool beforeExit, std::string& fault) {
    int exitFrame = plan.level < 4 ? MainGame::levelFrame(plan.level + 1) : MainGame::kEndingFrame;
    const std::string& exitStep = plan.steps.back().name;
    for (int round = 0; round < rounds; ++round) {
        // Read before the step is played, because afterwards the hints would name the following
        // one. It is null only if takeNextStep() below fails, as no click falls between the two
        // calls.
        const ChamberStep* next = nextStep(g.root(), plan.level);
        if (beforeExit && next && next->name == exitStep) return true;
        if (!takeNextStep(fault)) return false;
        int at = g.root().currentFrame();
        if (next->name == exitStep) {
            // Level 2 must land exactly on level 3's frame, while after level 4 the ending may
            // already have moved past its first frame.
            if (at == exitFrame || (plan.level == 4 && at >= MainGame::kEndingFrame)) return true;
            fault = "the exit did not leave the level (" + describe() + ")";
            return false;
        }
    }
    // For a head start, using up the rounds is the normal end; for finish() it means the exit was
    // never reached.
    if (beforeExit) return true;
    fault = "steps go round in circles (" + describe() + ")";
    return false;
}

}  // namespace fc
