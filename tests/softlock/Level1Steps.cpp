// The first chamber's steps for the soft-lock hunt: the walk-through, each step with what
// it needs, each written to pick up from whatever state the puzzle was left in.
#include <array>

#include "Solver.h"
#include "hints/PuzzleAnswers.h"

namespace fc {

namespace {

constexpr const std::array<int, 16>& kButtons = kCabinetButtons;

// How often to click each arrow (0 to 3) to bring the four arrows to their solution.
std::array<int, 5> arrowClicks(const std::array<int, 4>& from) {
    // The caller indexes the result by arrow number, so it reads entries 1 to 4 and leaves entry 0
    // alone.
    return cabinetArrowClicks(from);
}

// A close-up that takes an item and then opens when its dials show the solution.
struct Dials {
    const char *wall, *hotspot, *closeUp, *item, *spot, *dial;  // dial: path without its number
    // Pointers to members of the game root, one per dial in dial order: the first goes with the
    // clip numbered 1. The values are read through them from the running game.
    std::vector<int MainGame::*> fields;
    // Parallel to `fields` and at least as long, since one index walks both.
    std::vector<int> target;
    int positions;
    // Zero while the close-up is still shut; any other value stops the turning.
    int MainGame::*opened;
    const char* reward;
};

// Puts the item in first, then brings the dials to their targets one by one. For the stone, dial 1
// is the clip "mg/g1r1stone/scr/s1", brought to 6 out of 6 positions. The `opened` field is read
// again before each dial, so a puzzle that is open already, or opens early, goes straight to the
// reward.
bool turnDials(Solver& s, const Dials& d) {
    MainGame& r = s.g.root();
    if (!s.wall(d.wall) || !s.open(d.hotspot, d.closeUp) || !s.use(d.item, d.spot)) return false;
    for (std::size_t i = 0; i < d.fields.size() && r.*d.opened == 0; ++i)
        if (!s.turnTo(d.dial + std::to_string(i + 1), r.*d.fields[i], d.target[i], d.positions))
            return false;
    s.g.advance(500);
    return s.pick(d.reward);
}

// A close-up where using an item plays an animation that ends on the next item.
bool useAndWatch(Solver& s, const char* wall, const char* closeUp, const char* item,
                 const char* spot, int frames, const char* reward) {
    if (!s.wall(wall) || !s.open(closeUp, closeUp)) return false;
    // Asked before `use`, because afterwards an item placed just now could not be told from one
    // placed on an earlier visit. Only a fresh placement has its animation played out here.
    bool before = s.used(item);
    if (!s.use(item, spot)) return false;
    if (!before) s.g.frames(frames);
    return s.pick(reward);
}

// The order of the steps matters, as each item used comes from a step further up: the buttons give
// g1_shizi, which the stone takes to give g1_huaniu, which the sliders take in turn. The press
// needs two such items, the handle from the vent and the metal piece from the frame.
LevelPlan level1() {
    LevelPlan plan;
    plan.level = 1;
    plan.steps = {
        {"buttons",
         [](Solver& s) {
             if (!s.wall("r4") || !s.open("r4gui", "r4gui")) return false;
             // Only buttons that differ from the answer are clicked, at most once each, so a
             // half-done panel is completed and not undone. Index 3 is the clip btn4.
             for (int i = 0; i < 16; ++i)
                 if (s.g.root().g1r4gui_op == 0 && s.g.root().r4g_b[i] != kButtons[i] &&
                     !s.click("mg/g1r4gui/btn" + std::to_string(i + 1)))
                     return false;
             s.g.advance(1000);
             return s.pick("mg/g1r4gui/ct/g1_shizi");
         }},
        {"stone",
         [](Solver& s) {
             return turnDials(
                 s, {"r1",
                     "r1stone",
                     "r1stone",
                     "g1_shizi",
                     "mg/g1r1stone/sz/area1",
                     "mg/g1r1stone/scr/s",
                     {&MainGame::scr_i1, &MainGame::scr_i2, &MainGame::scr_i3, &MainGame::scr_i4},
                     {6, 2, 3, 5},
                     6,
                     &MainGame::stone_op,
                     "mg/g1r1stone/ct/g1_huaniu"});
         }},
        {"sliders",
         [](Solver& s) {
             return turnDials(s, {"r3",
                                  "r33j",
                                  "r33jiao",
                                  "g1_huaniu",
                                  "mg/g1r33jiao/area1",
                                  "mg/g1r33jiao/h",
                                  {&MainGame::hn_1, &MainGame::hn_2, &MainGame::hn_3},
                                  {2, 4, 4},
                                  4,
                                  &MainGame::r3j_op,
                                  "mg/g1r33jiao/ct/g1_wuqi"});
         }},
        {"weapon wall",
         [](Solver& s) {
             return s.wall("r4") && s.open("r4wb", "r4wb") && s.use("g1_wuqi", "mg/g1r4wb/area1") &&
                    s.click("mg/g1r4wb/wq") && s.pick("mg/g1r4wb/g1_pick");
         }},
        {"vent",
         [](Solver& s) {
             return useAndWatch(s, "r4", "r4tf", "g1_pick", "mg/mctongfenggaimv/area1", 56,
                                "mg/mctongfenggaimv/g1_handle");
         }},
        {"rusty key",
         [](Solver& s) {
             return s.wall("r2") && s.open("r2guitop", "r2guitop") &&
                    s.open("to_guitop", "r2guitop2") && s.pick("mg/R2guitop2/g1_key1");
         }},
        {"emery wheel",
         [](Solver& s) {
             if (!s.wall("r2") || !s.open("r2tongs", "r2tongs")) return false;
             // Clicks until the wheel is on offer, which may take no click at all; the limit of
             // six keeps a stuck puzzle from looping forever, and the pick then decides the
             // outcome.
             for (int i = 0; i < 6 && !s.g.clickable("mg/mc_r2_tongs/g1_salun"); ++i)
                 if (!s.click("mg/mc_r2_tongs/area1")) return false;
             return s.pick("mg/mc_r2_tongs/g1_salun");
         }},
        {"stick",
         [](Solver& s) {
             if (!s.wall("r2") || !s.open("r2guib", "r2guib") || !s.click("mg/r2gui/guice"))
                 return false;
             return s.pick("mg/r2guice/g1_stick");
         }},
        {"polish the key", [](Solver& s) { return s.combine("g1_salun", "g1_key1", "g1_salun"); }},
        {"box",
         [](Solver& s) {
             // Unlocked before, the box stands open.
             if (!s.wall("r3") || !s.open("r3box", "r3box")) return false;
             return s.use("g1_key1", "mg/g1_r3box/lock") && s.pick("mg/g1_r3box/g1_bangtou");
         }},
        {"warhammer", [](Solver& s) { return s.combine("g1_stick", "g1_bangtou", "stick"); }},
        {"shield",
         [](Solver& s) {
             return useAndWatch(s, "r2", "r2dun", "g1_stick", "mg/g1r2dun/dun", 60,
                                "mg/g1r2dun/g1_arrow");
         }},
        {"frame",
         [](Solver& s) {
             if (!s.wall("r1") || !s.open("r1frame", "r1frame") ||
                 !s.use("g1_arrow", "mg/g1r1frame/area1"))
                 return false;
             // Unlike the cabinet's buttons, these are clicked without reading any state: all
             // four, in this order, on every run.
             for (int b : {4, 1, 3, 2})
                 if (!s.click("mg/g1r1frame/btn" + std::to_string(b))) return false;
             return s.pick("mg/g1r1frame/r1frameop/g1_metalpiece");
         }},
        {"press",
         [](Solver& s) {
             if (!s.wall("r2") || !s.open("r2metal", "r2metal")) return false;
             // Once the handle has been worked, both parts are already in, so a resumed run goes
             // straight to the finished piece.
             if (s.g.root().handle_click == 0) {
                 if (!s.use("g1_metalpiece", "mg/g1r2metal/area1") ||
                     !s.use("g1_handle", "mg/g1r2metal/area2") || !s.click("mg/g1r2metal/handle"))
                     return false;
                 s.g.frames(17);
             }
             return s.pick("mg/g1r2metal/g1_metalpiece2");
         }},
        {"window",
         [](Solver& s) {
             if (!s.wall("r2") || !s.open("r2win", "r2win") ||
                 !s.use("g1_metalpiece2", "mg/g1rtopwin/area1"))
                 return false;
             for (const char* a : {"area2", "area3", "area4"})
                 if (!s.click(std::string("mg/g1rtopwin/") + a)) return false;
             return s.pick("mg/g1r2top2/g1_bricks");
         }},
        {"arrows",
         [](Solver& s) {
             MainGame& r = s.g.root();
             if (!s.wall("r3") || !s.open("r3gui", "r3gui")) return false;
             if (r.g1r3gui_op == 0) {
                 if (!s.open("g1r3gui/area1", "r3guitop")) return false;
                 // The counts come from a copy of all four positions taken before the first click,
                 // so the clicks that follow do not alter them.
                 auto n = arrowClicks({r.arr_i1, r.arr_i2, r.arr_i3, r.arr_i4});
                 for (int a = 1; a <= 4; ++a)
                     if (!s.clicks("mg/r3guitop/arr" + std::to_string(a), n[a])) return false;
                 s.g.advance(1000);
             }
             // The wood is picked in the cabinet's own clip, not in the r3guitop close-up where
             // the arrows are.
             return s.pick("mg/g1r3gui/g1_wood");
         }},
        {"door",
         [](Solver& s) {
             // Unlocked, the door is left from the wall: its foot no longer opens.
             if (!s.wall("r1")) return false;
             if (s.used("g1_doorkey")) return s.click("mg/door2");
             if (!s.open("r1frontdoor", "r1frontdoor") ||
                 !s.use("g1_bricks", "mg/g1r1doorfront/area1") ||
                 !s.use("g1_wood", "mg/g1r1doorfront/area2") || !s.click("mg/g1r1doorfront/area3"))
                 return false;
             // A key found but not yet used skips the brick and goes on to the lock.
             if (!s.found("g1_doorkey") &&
                 (!s.click("mg/g1rdoorin/brick/area1") || !s.pick("mg/g1rdoorin/brick/g1_doorkey")))
                 return false;
             return s.use("g1_doorkey", "mg/g1rdoorin/lockarea") && s.click("mg/g1rdoorin/doorop");
         }},
    };
    return plan;
}

// The initializer does the work: it registers the plan during static initialization, with no call
// from elsewhere. The bool only gives that call a place to run.
const bool registered = registerLevelPlan(level1());

}  // namespace

}  // namespace fc
