// Every symbol of the content, built and taken through each of its frames inside a running
// game: nothing the code looks up is missing, and nothing crashes.
#include <gtest/gtest.h>

#include "HeadlessGame.h"

using namespace fc;

TEST(ContentSweep, EverySymbolBuildsOnEveryFrameWithEverythingItsCodeLooksUp) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    const Content& content = g.stage->content();
    for (auto& [name, symbol] : content.symbols) {
        auto clip = g.stage->create(name);
        ASSERT_NE(clip, nullptr) << name;
        // On the stage like any other clip, so that code reaching its parents finds them.
        g.find("mg")->addChild(clip);
        for (int f = 1; f <= symbol.frames; ++f) {
            g.stage->runEvent([&] { clip->gotoAndStop(f); });
        }
        g.stage->runEvent([&] { clip->remove(); });
        EXPECT_TRUE(g.log.lines.empty()) << name << ": " << g.log.lines.front();
        g.log.lines.clear();
    }
}

TEST(ContentSweep, EveryBehaviourClassIsUsedBySomeSymbol) {
    std::set<std::string> used;
    for (auto& [name, symbol] : sharedContent().content.symbols) used.insert(symbol.className);
    for (auto& cls : gameClasses().names()) EXPECT_TRUE(used.count(cls)) << cls;
}
