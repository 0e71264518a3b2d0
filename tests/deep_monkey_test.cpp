// A monkey that plays: it clicks only where a click would land, uses and combines items,
// and leaves and re-enters levels. After every event the game must be whole: input free
// once flights and turns are over, no two held items in one slot, every held item of the
// level shown in the bar. tools/long_runs.sh runs it at full size.
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "ItemMc.h"
#include "softlock/RandomPlay.h"

using namespace fc;

namespace {

struct Figures {
    int deepest = 0, mostHeld = 0, exits = 0, faults = 0;
};

// What must hold after every event; "" when it does.
std::string checkGame(HeadlessGame& g, Figures& fig) {
    MainGame& r = g.root();
    if (r.currentFrame() >= MainGame::kEndingFrame) return "";
    g.advance(501);
    if (g.stage->inputBlocked()) return "input is still blocked";
    int level = r.currentFrame() - 9;
    if (level < 1 || level > 4) return "";
    auto held = RandomPlay::held(r, level);
    fig.deepest = std::max(fig.deepest, RandomPlay::depth(r, level));
    fig.mostHeld = std::max(fig.mostHeld, int(held.size()));
    std::map<int, std::string> slots;
    for (auto& name : held) {
        ItemMc* it = r.item(name);
        auto [other, fresh] = slots.emplace(it->itembar_i, name);
        if (!fresh) return name + " and " + other->second + " share a slot";
        if (!it->visible() || it->itembar_i < 1 || it->itembar_i > 12)
            return name + " is held but not in the bar";
    }
    return "";
}

void playSeed(unsigned seed, int events, Figures& fig) {
    HeadlessGame g;
    RandomPlay play(g, seed);
    for (int e = 0; e < events; ++e) {
        int before = g.root().currentFrame();
        play.step();
        int f = g.root().currentFrame();
        fig.exits +=
            f == before + 1 && f > MainGame::levelFrame(1) && f <= MainGame::levelFrame(4) + 1;
        std::string fault = checkGame(g, fig);
        if (!fault.empty()) {
            ++fig.faults;
            ADD_FAILURE() << fault << " (seed " << seed << ", event " << e << ")";
            return;
        }
    }
}

}  // namespace

TEST(DeepMonkey, PlayingAtRandomNeverBreaksTheGame) {
    int seeds = runSize("FC_MONKEY_SEEDS", 2), events = runSize("FC_MONKEY_EVENTS", 6000);
    auto start = std::chrono::steady_clock::now();
    Figures fig;
    for (int seed = 1; seed <= seeds; ++seed) playSeed(unsigned(seed), events, fig);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "deep monkey: %d seeds x %d events, %.0f events/s, deepest %d (items found + "
        "used up), most held %d, level exits %d, faults %d\n",
        seeds, events, seeds * events / s, fig.deepest, fig.mostHeld, fig.exits, fig.faults);
    EXPECT_GE(fig.deepest, 2) << "random play that never gets anywhere proves little";
}
