// The second chamber's steps for the soft-lock hunt: the walk-through, each step with what
// it needs, each written to pick up from whatever state the puzzle was left in. The two
// random codes are read from the root (the clue art is not what this hunt tests).
#include "Level2Clip.h"
#include "MainGame.h"
#include "Solver.h"

namespace fc {

namespace {

const std::string kAt = "mg2/";

// A close-up that takes `item` at `spot` and then plays on to `prize`: a click on `start`
// ("" for none) sets it going unless the prize is on offer already, and `frames` let it run.
struct Placed {
    const char *wall, *hotspot, *closeUp, *item, *spot, *start;
    int frames;
    const char* prize;
};

bool placeAndPlay(Solver& s, const Placed& p) {
    if (!s.wall(p.wall) || !s.open(p.hotspot, p.closeUp) || !s.use(p.item, kAt + p.spot))
        return false;
    std::string prize = kAt + p.prize;
    if (!s.found(prize.substr(prize.rfind('/') + 1)) && !s.g.clickable(prize)) {
        // The start may lie under a running animation: then the frames alone bring the prize.
        if (*p.start && s.g.clickable(kAt + p.start)) s.click(kAt + p.start);
        s.g.frames(p.frames);
    }
    return s.pick(prize);
}

Step placed(const char* name, const Placed& p) {
    return {name, [p](Solver& s) { return placeAndPlay(s, p); }};
}

// Clicks each dial `holder`1.. until its root field reads the code; the lock checks only on
// a click, so when the dials show the code already but it stayed shut, the last dial goes
// once round.
bool dialIn(Solver& s, const std::string& holder, const std::vector<int*>& dials,
            const std::vector<int>& code, int positions, const int& opened) {
    for (std::size_t i = 0; i < dials.size() && opened == 0; ++i)
        if (!s.turnTo(holder + std::to_string(i + 1), *dials[i], code[i], positions)) return false;
    if (opened == 0) s.clicks(holder + std::to_string(dials.size()), positions);
    if (opened != 0) return true;
    s.failedAt = "dial in the code at " + holder;
    return false;
}

bool desk(Solver& s) {
    if (!s.wall("r3") || !s.open("r3gui", "r3desk")) return false;
    // The handle lies in the fourth drawer; an open drawer may hide its front.
    const std::string front = kAt + "g2_r3desk/ct4";
    if (!s.g.clickable(kAt + "g2_r3desk/g2_wood")) {
        if (!s.g.clickable(front) && !s.click(kAt + "g2_r3desk/ctclose")) return false;
        if (!s.click(front)) return false;
    }
    return s.pick(kAt + "g2_r3desk/g2_wood");
}

bool spire(Solver& s) {
    if (!s.wall("r2") || !s.open("r2t1", "r2t1") || !s.use("g2_t", kAt + "g2r2t1/area"))
        return false;
    // The hand lies above the pedestal once the spire is in place.
    return s.wall("r2") && s.open("r2t2", "r2t2") && s.pick(kAt + "g2r2t2/g2_hand");
}

bool switches(Solver& s) {
    if (!s.wall("r1") || !s.open("r1top", "r1top") || !s.use("g2_5leng", kAt + "g2r1topge/area5"))
        return false;
    const std::string top = kAt + "g2r1topge/";
    if (!s.g.clickable(top + "ct/g2_bang")) {
        // Every switch back up first (each shows its state as its frame), then down in order.
        for (int z = 1; z <= 4; ++z) {
            Clip* sw = s.g.find(top + "z" + std::to_string(z));
            if (sw && sw->currentFrame() == 2 && !s.click(top + "z" + std::to_string(z) + "/area"))
                return false;
        }
        for (int z : {4, 1, 3, 2})
            if (!s.click(top + "z" + std::to_string(z) + "/area")) return false;
    }
    return s.pick(top + "ct/g2_bang");
}

bool rack(Solver& s) {
    return s.wall("r2") && s.open("r2jiujia", "r2jiujia") &&
           s.pick(kAt + "g2_r2jiujia/qian", "g2_tongs");
}

bool knobs(Solver& s) {
    MainGame& r = s.g.root();
    if (!s.wall("r4") || !s.open("r4sbox", "r4sbox") ||
        !s.use("g2_tongs", kAt + "g2r4sbox/area1") || !s.use("g2_bang", kAt + "g2r4sbox/area2"))
        return false;
    // A knob turned drags the one on its left down, so the knobs are set right to left.
    auto lock = lockKnobs(r);
    for (int n = 5; n >= 1 && r.sbox_lt == 0; --n)
        for (int i = 0; i < 12 && *lock[n - 1] != 4 && *lock[n - 1] != 10; ++i)
            if (!s.click(kAt + "g2r4sbox/b" + std::to_string(n))) return false;
    if (r.sbox_lt == 1) return true;
    s.failedAt = "light the knob lock";
    return false;
}

bool numberLock(Solver& s) {
    MainGame& r = s.g.root();
    if (!s.wall("r4") || !s.open("r4box", "r4box")) return false;
    auto digits = boxDigits(r);
    if (!dialIn(s, kAt + "g2r4box/t", {digits.begin(), digits.end()},
                {r.box_p1, r.box_p2, r.box_p3, r.box_p4}, 10, r.g2r4box_op))
        return false;
    return s.pick(kAt + "g2r4box/g2_hole");
}

bool swordStone(Solver& s) {
    MainGame& r = s.g.root();
    if (!s.wall("r1") || !s.open("r1st", "r1st")) return false;
    auto wheels = stoneWheels(r);
    if (!dialIn(s, kAt + "g2r1st/t", {wheels.begin(), wheels.end()},
                {r.bilu_p1, r.bilu_p2, r.bilu_p3}, 10, r.g2st_op))
        return false;
    s.g.frames(20);  // the release; the sword flies to the bar by itself
    s.g.advance(301);
    return s.pick(kAt + "g2r1st/sword/g2_sword");
}

bool door(Solver& s) {
    return s.wall("r4") && s.use("g2_doorkey", kAt + "g2r4/area1") && s.click(kAt + "g2r4/doorop");
}

LevelPlan level2() {
    LevelPlan plan;
    plan.level = 2;
    plan.steps = {
        {"desk", desk},
        placed("millstone", {"r1", "r1mo", "r1mo", "g2_wood", "g2_r1mo/area1", "g2_r1mo/area2", 30,
                             "g2_r1mo/g2_maya"}),
        placed("stand", {"r4", "r4zutai", "r4zutai", "g2_maya", "g2_r4zutai/area1",
                         "g2_r4zutai/area2", 4, "g2_r4zutai/g2_key1"}),
        placed("small lock",
               {"r1", "r1pan", "r1pan", "g2_key1", "g2_r1pan/keyarea", "", 2, "g2_r1pan/g2_t"}),
        {"spire", spire},
        placed("finger holes", {"r1", "r1bilu", "r1bilu", "g2_hand", "g2r1bilu/area1",
                                "g2r1bilu/tn/area2", 40, "g2r1bilu/tn/g2_5leng"}),
        {"switches", switches},
        {"rack", rack},
        {"knobs", knobs},
        {"number lock", numberLock},
        placed("floor",
               {"r4", "r4floor", "r4floor", "g2_hole", "g2r4f/area1", "", 40, "g2r4f/g2_gin"}),
        placed("pyramid", {"r3", "r3jin", "r3jin", "g2_gin", "g2r3jin/area1", "g2r3jin/area2", 15,
                           "g2r3jin/g2_chalk"}),
        {"chalk",
         [](Solver& s) {
             return s.wall("r1") && s.open("r1biluce", "r1biluce") &&
                    s.use("g2_chalk", kAt + "g2r1biluce/area1");
         }},
        {"sword stone", swordStone},
        placed("box", {"r2", "r2box", "r2box", "g2_sword", "g2r2box/area1", "g2r2box/area2", 25,
                       "g2r2box/g2_brick"}),
        // Once broken, a click on the wall looks into the hole where the key lies.
        placed("dark brick", {"r4", "brick", "r4brick", "g2_brick", "g2mc_brick/area1",
                              "g2mc_brick/area1", 30, "g2mc_brick/g2_doorkey"}),
        {"door", door},
    };
    return plan;
}

const bool registered = registerLevelPlan(level2());

}  // namespace

}  // namespace fc
