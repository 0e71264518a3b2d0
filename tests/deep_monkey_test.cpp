// A monkey that plays: it clicks only where a click would land, uses and combines items,
// and leaves and re-enters levels. After every event the game must be whole: input free
// once flights and turns are over, no two held items in one slot, every held item of the
// level shown in the bar. tools/long_runs.sh runs it at full size.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>

#include "ItemMc.h"
#include "softlock/RandomPlay.h"

using namespace fc;

namespace {
int sizeFromEnv(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}
}  // namespace

TEST(DeepMonkey, PlayingAtRandomNeverBreaksTheGame) {
    int seeds = sizeFromEnv("FC_MONKEY_SEEDS", 2), events = sizeFromEnv("FC_MONKEY_EVENTS", 6000);
    auto start = std::chrono::steady_clock::now();
    int deepest = 0, mostHeld = 0, exits = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        HeadlessGame g;
        RandomPlay play(g, unsigned(seed));
        for (int e = 0; e < events; ++e) {
            int frameBefore = g.root().currentFrame();
            play.step();
            MainGame& r = g.root();
            int f = r.currentFrame();
            exits += f == frameBefore + 1 && f > MainGame::levelFrame(1) &&
                     f <= MainGame::levelFrame(4) + 1;
            if (f >= MainGame::kEndingFrame) continue;
            g.advance(501);
            ASSERT_FALSE(g.stage->inputBlocked()) << "seed " << seed << " event " << e;
            int level = f - 9;
            if (level < 1 || level > 4) continue;
            auto held = RandomPlay::held(r, level);
            deepest = std::max(deepest, RandomPlay::depth(r, level));
            mostHeld = std::max(mostHeld, int(held.size()));
            std::map<int, std::string> slots;
            for (auto& name : held) {
                ItemMc* it = r.item(name);
                auto [other, fresh] = slots.emplace(it->itembar_i, name);
                ASSERT_TRUE(fresh) << name << " and " << other->second << " share slot "
                                   << it->itembar_i << " (seed " << seed << " event " << e << ")";
                ASSERT_TRUE(it->visible() && it->itembar_i >= 1 && it->itembar_i <= 12)
                    << name << " is held but not in the bar (seed " << seed << " event " << e
                    << ")";
            }
        }
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "deep monkey: %d seeds x %d events, %.0f events/s, deepest %d (items found + "
        "used up), most held %d, level exits %d\n",
        seeds, events, seeds * events / s, deepest, mostHeld, exits);
    EXPECT_GE(deepest, 2) << "random play that never gets anywhere proves little";
}
