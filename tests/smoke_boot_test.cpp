/*
 * Constructs a headless game and checks that it rests at kTitleFrame.
 */
#include <gtest/gtest.h>

#include "HeadlessGame.h"

using namespace fc;

TEST(Boot, ReachesTitle) {
    HeadlessGame g;
    EXPECT_EQ(g.root().currentFrame(), MainGame::kTitleFrame);
}
