// The third chamber's steps for the soft-lock hunt: the walk-through, each step with what
// it needs, each written to pick up from whatever state the puzzle was left in. The wheel
// code is read off the root, where the card at the desk takes it from.
#include <array>
#include <cmath>

#include "PuzzleClip.h"
#include "Solver.h"
#include "hints/PuzzleAnswers.h"

namespace fc {

namespace {

int mod(int v, int n) {
    return (v % n + n) % n;
}

// How often to click each dial (0 to 3) to bring all four to 0 from `quarters`.
std::array<int, 4> dialClicks(const std::array<int, 4>& quarters) {
    return plateDialClicks(quarters);
}

// Walks to `wall` and opens the close-up `closeUp` with its hotspot there.
bool visit(Solver& s, const char* wall, const char* hotspot, const char* closeUp) {
    return s.wall(wall) && s.open(hotspot, closeUp);
}

// Selects `item` and clicks the vines at `spot`, then lets the axe's cut play out.
bool cut(Solver& s, const char* spot) {
    if (!s.select("g3_axe") || !s.click(spot)) return false;
    s.g.frames(50);
    return true;
}

// A place that plays on from a click on `press` to where it offers `reward`; the press
// is skipped when the reward is already offered.
bool pressFor(Solver& s, const std::string& press, int frames, const std::string& reward) {
    if (!s.found(reward.substr(reward.rfind('/') + 1)) && !s.g.clickable(reward)) {
        if (!s.click(press)) return false;
        s.g.frames(frames);
    }
    return s.pick(reward);
}

bool dials(Solver& s) {
    MainGame& r = s.g.root();
    if (!visit(s, "r1", "r1pan", "r1-pan")) return false;
    const double* fields[4] = {&r.g3_y1, &r.g3_y2, &r.g3_y3, &r.g3_y4};
    std::array<int, 4> quarters{};
    for (int i = 0; i < 4; ++i) quarters[i] = int(std::lround(*fields[i] / 90));
    std::array<int, 4> n = dialClicks(quarters);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < n[i] && r.g3_r1panop == 0; ++k) {
            if (!s.click("mg3/g3_r1pan/q" + std::to_string(i + 1))) return false;
            s.g.advance(PuzzleClip::kTurnMs + 1);  // clicks are held back while a dial turns
        }
    s.g.advance(1100);  // the plate's check
    return s.pick("mg3/g3_r1pan/ct/g3_axe");
}

// The wheels keep their numbers only while the close-up is shown: read off their frames.
bool wheels(Solver& s) {
    MainGame& r = s.g.root();
    if (!visit(s, "r1", "zu1", "r1-zu")) return false;
    if (r.g3_zuop == 0) {
        const int code[3] = {r.eye_p1, r.eye_p2, r.eye_p3};
        int turns[3];
        for (int w = 0; w < 3; ++w) {
            Clip* wheel = s.g.find("mg3/g3_r1zu/c" + std::to_string(w + 1));
            if (!wheel) {
                s.failedAt = "read wheel " + std::to_string(w + 1);
                return false;
            }
            turns[w] = mod(code[w] - wheel->currentFrame(), 9);
        }
        if (turns[0] + turns[1] + turns[2] == 0) turns[0] = 9;  // shown already: once round
        for (int w = 0; w < 3; ++w)
            for (int k = 0; k < turns[w] && r.g3_zuop == 0; ++k)
                if (!s.click("mg3/g3_r1zu/c" + std::to_string(w + 1))) return false;
    }
    return s.pick("mg3/g3_r1zu/g3_key1");
}

// The symbol wall starts unsolved on every visit and takes the last five presses.
bool symbols(Solver& s) {
    if (!visit(s, "r3", "r3wallbox", "r3-wallbox")) return false;
    if (s.g.root().g3_btn_lt == 0)
        for (int b : {2, 11, 9, 7, 5})
            if (!s.click("mg3/g3r3wall/c" + std::to_string(b) + "/area1")) return false;
    s.g.advance(500);  // the wall's check
    return s.pick("mg3/g3r3wall/ct/g3_bookpage");
}

// Both vines cut use the axe up, which takes the door's close-up away: the door opens on
// the wall.
bool leave(Solver& s) {
    return s.wall("r4") && s.use("g3_doorkey", "mg3/g3_r4/lock") && s.click("mg3/g3_r4/doorop");
}

LevelPlan level3() {
    return {
        3,
        {
            {"trowel",
             [](Solver& s) {
                 return visit(s, "r3", "r3ciqi", "r3-ciqi") &&
                        pressFor(s, "mg3/g3_r3ciqi/area1", 1, "mg3/g3_r3ciqi/g3_shovel");
             }},
            {"plaster",
             [](Solver& s) {
                 if (!visit(s, "r1", "r1wallbox", "r1-wallbox")) return false;
                 if (s.g.root().g3_shovelst == 0 &&
                     (!s.select("g3_shovel") || !s.click("mg3/g3_r1wallbox/area1")))
                     return false;
                 return s.use("g3_shovel", "mg3/g3_r1wallbox/area2") &&
                        s.pick("mg3/g3_r1wallbox/g3_ying");
             }},
            {"house",
             [](Solver& s) {
                 return visit(s, "r2", "r2house", "r2-house") &&
                        s.use("g3_ying", "mg3/g3_r2house/area1") &&
                        pressFor(s, "mg3/g3_r2house/area2", 24, "mg3/g3_r2house/g3_eye");
             }},
            {"desk",
             [](Solver& s) {
                 return visit(s, "r2", "r2desk", "r2-desk") &&
                        s.use("g3_eye", "mg3/g3_r2desk/area1") && s.click("mg3/g3_r2desk/area2") &&
                        s.click("mg3/g3_r2desk/eyeshow");
             }},
            {"wheels", wheels},
            {"box",
             [](Solver& s) {
                 return visit(s, "r3", "r3box", "r3-box") &&
                        s.use("g3_key1", "mg3/g3_r3box/area1") &&
                        s.pick("mg3/g3_r3box/g3_nailtool");
             }},
            {"nail",
             [](Solver& s) {
                 if (!visit(s, "r2", "r2housedown", "r2-housedown") ||
                     !s.use("g3_nailtool", "mg3/g3_r2housedown/nail"))
                     return false;
                 s.g.advance(301);  // the flight
                 if (s.found("g3_nail")) return true;
                 s.failedAt = "pull out g3_nail";
                 return false;
             }},
            {"symbols", symbols},
            {"book",
             [](Solver& s) {
                 return visit(s, "r4", "r4guan", "r4-guan") && s.open("r4book", "r4-book") &&
                        s.click("mg3/g3_r4book/area1") &&
                        s.use("g3_bookpage", "mg3/g3_r4book/area2") &&
                        s.use("g3_nail", "mg3/g3_r4book/area3") && s.pick("mg3/g3_r4book/g3_szbtn");
             }},
            {"niche",
             [](Solver& s) {
                 return visit(s, "r1", "r1wall", "r1-wall") &&
                        s.use("g3_szbtn", "mg3/g3_r1wall/area1") &&
                        pressFor(s, "mg3/g3_r1wall/szbtn", 1, "mg3/g3_r1wall/g3_moon");
             }},
            {"dials", dials},
            {"stone vines",
             [](Solver& s) {
                 return visit(s, "r4", "r4st", "r4-st") && cut(s, "mg3/g3_r4st/area");
             }},
            {"statue",
             [](Solver& s) {
                 return visit(s, "r4", "r4st", "r4-st") && s.pick("mg3/g3_r4st/g3_statue");
             }},
            {"altar",
             [](Solver& s) {
                 return visit(s, "r4", "r4guan", "r4-guan") &&
                        s.use("g3_statue", "mg3/g3_r4guan/area1") &&
                        pressFor(s, "mg3/g3_r4guan/area2", 18, "mg3/g3_r4guan/g3_sun");
             }},
            {"star",
             [](Solver& s) {
                 return visit(s, "r2", "r2floor", "r2-floor") && s.pick("mg3/g3_r2floor/g3_star");
             }},
            {"stone key",
             [](Solver& s) {
                 if (!visit(s, "r4", "r4st", "r4-st")) return false;
                 for (const char* socket : {"star", "sun", "moon"})
                     if (!s.use(std::string("g3_") + socket,
                                std::string("mg3/g3_r4st/") + socket + "/area"))
                         return false;
                 return s.click("mg3/g3_r4st/szbtn/area") && s.pick("mg3/g3_r4st/ct/g3_doorkey");
             }},
            {"door vines",
             [](Solver& s) {
                 return visit(s, "r4", "r4doorf", "r4-doorfront") && cut(s, "mg3/r4df/area1");
             }},
            {"door", leave},
        }};
}

const bool registered = registerLevelPlan(level3());

}  // namespace

}  // namespace fc
