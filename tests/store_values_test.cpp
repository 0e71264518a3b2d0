// Values read back from the save store are checked before the game uses them: a value out
// of its range or of another type counts as absent, said once on the console.
#include <gtest/gtest.h>

#include <limits>

#include "HeadlessGame.h"

using namespace fc;

namespace {
// 2 for each level button shown unlocked, 1 for locked.
std::vector<int> locks(HeadlessGame& g) {
    std::vector<int> out;
    for (int l = 1; l <= 4; ++l)
        out.push_back(g.find("mc_levels/l" + std::to_string(l))->currentFrame());
    return out;
}
}  // namespace

TEST(StoreValues, LevelOkOutsideOneToFourOrNotANumberCountsAsAbsent) {
    using L = std::numeric_limits<std::int64_t>;
    struct Case {
        StoreValue stored;
        int open;  // highest level that can be entered
        bool odd;  // said on the console
    };
    const Case cases[] = {
        {std::int64_t{1}, 2, false}, {std::int64_t{3}, 4, false}, {std::int64_t{4}, 4, false},
        {std::int64_t{0}, 1, true},  {std::int64_t{-1}, 1, true}, {std::int64_t{5}, 1, true},
        {L::max(), 1, true},         {L::min(), 1, true},         {std::string("3"), 1, true},
        {std::string(""), 1, true},
    };
    for (const Case& c : cases) {
        auto store = std::make_shared<MemoryStore>();
        store->values["level_ok"] = c.stored;
        HeadlessGame g(store);
        ASSERT_TRUE(g.click("startbtn"));
        std::vector<int> want;
        for (int l = 1; l <= 4; ++l) want.push_back(l <= c.open ? 2 : 1);
        std::string what = std::holds_alternative<std::string>(c.stored)
                               ? std::get<std::string>(c.stored)
                               : std::to_string(std::get<std::int64_t>(c.stored));
        EXPECT_EQ(locks(g), want) << what;
        // The guard of each button reads the same way; clicking every level says nothing more.
        for (int l = 4; l >= 1; --l) {
            g.click("mc_levels/l" + std::to_string(l));
            if (g.root().currentFrame() != MainGame::kLevelSelectFrame) break;
        }
        EXPECT_EQ(g.root().currentFrame(), MainGame::levelFrame(c.open)) << what;
        EXPECT_EQ(g.log.lines.size(), c.odd ? 1u : 0u) << what;
    }
}

TEST(StoreValues, AViewKeyOfAnotherTypeIsWrittenAfresh) {
    auto store = std::make_shared<MemoryStore>();
    store->values["g1_curRoom"] = std::int64_t{7};
    HeadlessGame g(store);
    ASSERT_TRUE(g.enterLevel(1));
    EXPECT_EQ(store->flushed["g1_curRoom"], StoreValue(std::string("r1")));
    EXPECT_EQ(g.log.lines.size(), 1u);
}
