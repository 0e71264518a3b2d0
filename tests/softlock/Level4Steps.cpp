// The fourth chamber's steps for the soft-lock hunt: one chain of items from the code lock to
// the door, each step with what it needs, each written to pick up from whatever state the
// puzzle was left in. The scroll is only a clue and the codes are read from the root: it is left.
#include <array>
#include <cmath>
#include <utility>

#include "Solver.h"
#include "hints/PuzzleAnswers.h"

namespace fc {

namespace {

const std::string kScene = "mg4/";

// A close-up reached from a wall by a route of hotspots, where an item is placed and the next
// one is taken, with a press and the animations waited out in between.
struct Place {
    const char* wall;
    std::vector<std::pair<const char*, const char*>> route;  // hotspot, the close-up it opens
    const char* item;
    const char* spot;
    int before = 0;                    // frames waited after placing
    const char* press = nullptr;       // clicked once the item is placed
    int MainGame::*pressed = nullptr;  // set when the press is remembered across visits
    int after = 0;                     // frames waited after the press
    const char* reward = nullptr;      // taken last; nullptr when the step goes on from here
    const char* rewardItem = "";       // the item, when `reward` is the spot that hands it over
};

bool place(Solver& s, const Place& p) {
    if (!s.wall(p.wall)) return false;
    for (auto& [hotspot, closeUp] : p.route)
        if (!s.open(hotspot, closeUp)) return false;
    if (!s.use(p.item, kScene + p.spot)) return false;
    s.g.frames(p.before);
    if (p.press && !(p.pressed && s.g.root().*p.pressed != 0) && !s.click(kScene + p.press))
        return false;
    s.g.frames(p.after);
    return !p.reward || s.pick(kScene + p.reward, p.rewardItem);
}

// The dial clicks (0 to 3 each) that bring all three dials of the cabinet top to 0.
std::array<int, 3> dialClicks(MainGame& r) {
    return cabinetTopDialClicks(r);
}

// The tiles to press (bit t for tile t + 1) so that all sixteen show their second frame: a
// press flips the tile and its neighbours, so the presses needed flip exactly the tiles still
// on their first frame.
int tilePresses(Solver& s) {
    std::array<int, 16> flips{};
    for (int t = 0; t < 16; ++t) {
        int row = t / 4, col = t % 4;
        flips[t] = 1 << t;
        if (row > 0) flips[t] |= 1 << (t - 4);
        if (row < 3) flips[t] |= 1 << (t + 4);
        if (col > 0) flips[t] |= 1 << (t - 1);
        if (col < 3) flips[t] |= 1 << (t + 1);
    }
    int unflipped = 0;
    for (int t = 0; t < 16; ++t)
        if (s.g.find(kScene + "g4_r3taitop/b" + std::to_string(t + 1))->currentFrame() == 1)
            unflipped |= 1 << t;
    for (int presses = 0; presses < (1 << 16); ++presses) {
        int flipped = 0;
        for (int t = 0; t < 16; ++t)
            if (presses & (1 << t)) flipped ^= flips[t];
        if (flipped == unflipped) return presses;
    }
    return 0;
}

bool codeLock(Solver& s) {
    MainGame& r = s.g.root();
    if (!s.wall("r3") || !s.open("r3ct", "r3-ct")) return false;
    const int* code[4] = {&r.g4guict_p1, &r.g4guict_p2, &r.g4guict_p3, &r.g4guict_p4};
    const int* wheels[4] = {&r.g4ct_1, &r.g4ct_2, &r.g4ct_3, &r.g4ct_4};
    for (int w = 0; w < 4 && r.g4_r3ctop == 0; ++w)
        if (!s.turnTo(kScene + "g4_r3ct/box/p" + std::to_string(w + 1), *wheels[w], *code[w], 9))
            return false;
    return s.pick(kScene + "g4_r3ct/g4_cube");
}

bool cabinetTop(Solver& s) {
    MainGame& r = s.g.root();
    if (!place(s, {"r2",
                   {{"r2gui", "r2-gui"}, {"r2guitop", "r2-guitop"}},
                   "g4_handle",
                   "g4_r2guitop/area1"}))
        return false;
    if (r.g4_r2guiop == 0) {
        auto n = dialClicks(r);
        for (int d = 0; d < 3; ++d)
            for (int i = 0; i < n[d]; ++i) {
                if (!s.click(kScene + "g4_r2guitop/q" + std::to_string(d + 1))) return false;
                s.g.advance(501);  // a turn holds every click
            }
        s.g.advance(500);
    }
    return s.pick(kScene + "g4_r2guitop/g4_pick");
}

bool joystick(Solver& s) {
    if (!place(s, {"r2", {{"r2chick", "r2-chick"}}, "g4_yhandle", "g4_r2chick/hole"})) return false;
    // A visit starts a new record of moves: the five of the lock, then the check.
    for (char d : std::string("32341"))
        if (!s.click(kScene + "g4_r2chick/area" + d)) return false;
    s.g.advance(800);
    return s.pick(kScene + "g4_r2chick/ct/g4_metalstick");
}

bool tiles(Solver& s) {
    if (!place(s, {"r3",
                   {{"r3gui", "r3-gui"}},
                   "g4_man",
                   "g4_r3tai/area1",
                   0,
                   "g4_r3tai/area2",
                   nullptr,
                   13}) ||
        !s.open("g4_r3tai/r3taitop", "r3-taitop"))
        return false;
    int presses = tilePresses(s);
    for (int t = 0; t < 16; ++t)
        if ((presses & (1 << t)) && !s.click(kScene + "g4_r3taitop/b" + std::to_string(t + 1)))
            return false;
    s.g.advance(500);
    return s.pick(kScene + "g4_r3taitop/ct/g4_doorkey");
}

bool door(Solver& s) {
    return s.wall("r1") && s.use("g4_doorkey", kScene + "g4_r1/doorlock") &&
           s.click(kScene + "g4_r1/dooropen");
}

LevelPlan level4() {
    // A step that places an item and takes the next.
    auto placing = [](const char* name, Place p) {
        return Step{name, [p](Solver& s) { return place(s, p); }};
    };
    LevelPlan plan;
    plan.level = 4;
    // clang-format off
    plan.steps = {
        {"code lock", codeLock},
        placing("wall box", {"r4", {{"r4wallbox", "r4-wallbox"}}, "g4_cube", "g4_r4wallbox/area1",
                             0, "g4_r4wallbox/area2", nullptr, 10, "g4_r4wallbox/g4_halfy"}),
        placing("desk", {"r3", {{"r3xdesk", "r3-xdesk"}}, "g4_halfy", "g4_r3xdesk/area1",
                         0, "g4_r3xdesk/area2", nullptr, 25, "g4_r3xdesk/wing", "g4_wing"}),
        placing("wing", {"r1", {{"r1a2", "r1-a2"}}, "g4_wing", "g4_r1a2/area1",
                         21, nullptr, nullptr, 0, "g4_r1a2/g4_key1"}),
        placing("cabinet", {"r4", {{"r4gui", "r4-gui"}}, "g4_key1", "g4_r4gui/area1",
                            0, nullptr, nullptr, 0, "g4_r4gui/g4_mallet"}),
        placing("floor lid", {"r1", {{"r1floor", "r1-floor"}}, "g4_mallet", "g4_r1floor/area1",
                              21, "g4_r1floor/area2", nullptr, 0, "g4_r1floor/g4_stars"}),
        placing("star box", {"r4", {{"r4box", "r4-box"}}, "g4_stars", "g4_r4box/area1",
                             0, "g4_r4box/area2", nullptr, 10, "g4_r4box/g4_handle"}),
        {"dials", cabinetTop},
        placing("stone", {"r2", {{"r2tan", "r2-tan"}, {"stone", "r2-c"}}, "g4_pick", "g4_r2c/area1",
                          0, nullptr, nullptr, 0, "g4_r2c/g4_stone"}),
        placing("wheel", {"r4", {{"r4tf", "r4-tf"}}, "g4_stone", "g4_r4tf/area1",
                          0, nullptr, nullptr, 0, "g4_r4tf/area2", "g4_yhandle"}),
        {"joystick", joystick},
        placing("stick box", {"r4", {{"r4d", "r4-d"}}, "g4_metalstick", "g4_r4d/area1", 0,
                              "g4_r4d/area2", &MainGame::g4mtk_click, 28, "g4_r4d/area3",
                              "g4_man"}),
        {"figure and tiles", tiles},
        {"door", door},
    };
    // clang-format on
    return plan;
}

const bool registered = registerLevelPlan(level4());

}  // namespace

}  // namespace fc
