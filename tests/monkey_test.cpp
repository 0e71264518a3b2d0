// Thousands of clicks at random places and times, across every screen: the game must never
// crash, never leave input blocked, and never put two items of a level in one slot.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "HeadlessGame.h"
#include "ItemCatalogue.h"
#include "ItemMc.h"

using namespace fc;

TEST(Monkey, RandomClicksNeverBreakTheGame) {
    for (unsigned seed : {1u, 2u, 3u}) {
        HeadlessGame g;
        g.store->values["level_ok"] = std::int64_t{3};
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> x(0, Stage::kWidth), y(0, Stage::kHeight);
        std::uniform_int_distribution<int> wait(0, 700);
        std::set<std::string> seen;
        for (int i = 0; i < 10000; ++i) {
            seen.insert(std::to_string(g.root().currentFrame()) + ":" + g.view());
            Point p{x(rng), y(rng)};
            // Mostly a real target, sometimes anywhere: a fair share of clicks does something.
            if (i % 3 != 0) {
                for (int tries = 0; tries < 20 && !g.stage->clickTargetAt(p); ++tries)
                    p = {x(rng), y(rng)};
            }
            g.stage->pointerDown(p);
            g.stage->pointerUp(p);
            g.advance(wait(rng));
            if (g.root().currentFrame() == MainGame::kResultsFrame) continue;
            // After a flight or a dial turn has had its time, nothing holds the input. A
            // release that ends in a pickup of its own (the sword: 0.8 s, then its 0.3 s
            // flight) may still be flying: input must come back within two seconds.
            g.advance(501);
            for (int waited = 0; waited < 2000 && g.stage->inputBlocked(); waited += 100)
                g.advance(100);
            ASSERT_FALSE(g.stage->inputBlocked())
                << "seed " << seed << " click " << i << " " << g.scene() << ":" << g.view()
                << " frame " << g.root().currentFrame() << " at " << p.x << "," << p.y;
            // Held items of one level never share a slot (those of the other levels are put
            // away with the slots they had, and seated anew when their level starts).
            std::map<std::pair<int, int>, std::string> slots;
            for (auto& c : kItemCatalogue) {
                ItemMc* it = g.root().item(std::string(c.name));
                if (!it || it->finds != 1 || it->puton) continue;
                auto [at, fresh] =
                    slots.emplace(std::make_pair(itemLevel(c.name), it->itembar_i), it->name());
                ASSERT_TRUE(fresh) << it->name() << " and " << at->second << " share slot "
                                   << it->itembar_i << " (seed " << seed << ")";
            }
        }
        // The clicks went places: a monkey stuck on one screen would prove nothing.
        EXPECT_GT(seen.size(), 12u) << "seed " << seed;
    }
}
