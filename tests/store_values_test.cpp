// Values read back from the save store are checked before the game uses them: a value out
// of its range or of another type counts as absent, said once on the console.
#include <gtest/gtest.h>

#include "HeadlessGame.h"

using namespace fc;

// (level_ok is checked by the level select's table of stored values.)
TEST(StoreValues, AViewKeyOfAnotherTypeIsWrittenAfresh) {
    auto store = std::make_shared<MemoryStore>();
    store->values["g1_curRoom"] = std::int64_t{7};
    HeadlessGame g(store);
    ASSERT_TRUE(g.enterLevel(1));
    EXPECT_EQ(store->flushed["g1_curRoom"], StoreValue(std::string("r1")));
    EXPECT_EQ(g.log.lines.size(), 1u);
}
