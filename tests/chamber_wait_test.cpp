// A chamber whose pictures come after start-up (a web page): it is entered only once they are
// in; until then its wait screen shows how much has come, says so when fetching failed and
// offers to try again, and leads back to the level select.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "HeadlessGame.h"

using namespace fc;
using State = ChamberArt::State;

namespace {

// The chambers' packages as the test says they stand.
struct FakeChamberArt : ChamberArt {
    std::map<int, Status> statuses;  // a chamber not listed is still coming, nothing received
    // Keeps every request in order, repeats included, so a test can tell a second fetch from the
    // first.
    std::vector<int> wanted;
    std::function<void()> changed;
    Status status(int chamber) const override {
        auto it = statuses.find(chamber);
        return it == statuses.end() ? Status{State::Coming, 0} : it->second;
    }
    // Only records the request. The status stays as it was until the test changes it.
    void want(int chamber) override { wanted.push_back(chamber); }
    void setChangeHandler(std::function<void()> handler) override { changed = handler; }
};

struct Waiting : ::testing::Test {
    // Declared before the game, which is given its address, so it is built first and destroyed
    // last.
    FakeChamberArt art;
    HeadlessGame g{nullptr, &art};

    // The package's status changes, as the page tells the game.
    void becomes(int chamber, State state, double done = 1) {
        // The status must be in place before the handler runs: the handler is told neither the
        // chamber nor the state and can learn them only by asking.
        art.statuses[chamber] = {state, done};
        g.stage->runEvent(art.changed);
    }
    int frame() { return g.root().currentFrame(); }
    bool shown(const std::string& path) {
        Clip* c = g.find(path);
        // A clip's own flag is not enough, since a hidden parent hides it as well. For a missing
        // clip the loop does not run and the result is false.
        for (Clip* p = c; p; p = p->parent())
            if (!p->visible()) return false;
        return c != nullptr;
    }
    void chooseChamber(int n) {
        // Works from the title or straight from the level select, so a test can choose a chamber
        // again after going back.
        if (frame() == MainGame::kTitleFrame) {
            ASSERT_TRUE(g.click("startbtn"));
        }
        ASSERT_TRUE(g.click("mc_levels/l" + std::to_string(n)));
    }
};

}  // namespace

TEST_F(Waiting, AChamberChosenBeforeItsPicturesWaitsWithABarThenEntersWhenTheyCome) {
    chooseChamber(1);
    EXPECT_EQ(frame(), MainGame::kChamberWaitFrame);
    EXPECT_EQ(art.wanted, std::vector<int>{1}) << "the chosen chamber is fetched at once";
    EXPECT_EQ(g.find("chamberwait/title")->text(), "Chamber 1");
    EXPECT_TRUE(shown("chamberwait/coming"));
    EXPECT_FALSE(shown("chamberwait/failed"));
    EXPECT_DOUBLE_EQ(g.find("chamberwait/coming/fill")->scaleX(), 0);
    EXPECT_EQ(g.find("mg"), nullptr) << "no view of the chamber is built without its pictures";

    becomes(1, State::Coming, 0.4);
    EXPECT_EQ(frame(), MainGame::kChamberWaitFrame);
    EXPECT_DOUBLE_EQ(g.find("chamberwait/coming/fill")->scaleX(), 0.4);
    // The handler runs for this change too, so the wait screen has to look at its own chamber's
    // status and not take any change as its cue.
    becomes(2, State::Arrived);
    EXPECT_EQ(frame(), MainGame::kChamberWaitFrame) << "another chamber's package is no cue";

    becomes(1, State::Arrived);
    EXPECT_EQ(frame(), MainGame::levelFrame(1));
    EXPECT_EQ(g.view(), "r1");
}

TEST_F(Waiting, AFailedPackageShowsWhyAndTryingAgainFetchesItAnew) {
    chooseChamber(1);
    becomes(1, State::Failed, 0.7);
    EXPECT_EQ(frame(), MainGame::kChamberWaitFrame) << "never into a chamber without pictures";
    EXPECT_FALSE(shown("chamberwait/coming"));
    EXPECT_TRUE(shown("chamberwait/failed"));
    ASSERT_TRUE(g.clickable("chamberwait/failed/retrybtn"));

    // Set directly, without running the handler, so that the click alone brings the bar back. It
    // comes before the click because the fake's want() would leave the status at Failed.
    art.statuses[1] = {State::Coming, 0};  // what asking again makes of it
    ASSERT_TRUE(g.click("chamberwait/failed/retrybtn"));
    EXPECT_EQ(art.wanted, (std::vector<int>{1, 1}));
    EXPECT_TRUE(shown("chamberwait/coming"));
    EXPECT_FALSE(shown("chamberwait/failed"));

    becomes(1, State::Arrived);
    EXPECT_EQ(frame(), MainGame::levelFrame(1));
}

TEST_F(Waiting, BackLeadsToTheLevelSelectAndAPackageComingMeanwhileEntersNothing) {
    chooseChamber(1);
    ASSERT_TRUE(g.click("chamberwait/backbtn"));
    EXPECT_EQ(frame(), MainGame::kLevelSelectFrame);
    // The handler still runs after the wait screen has been left, and the arrival must not pull
    // the player out of the level select.
    becomes(1, State::Arrived);
    EXPECT_EQ(frame(), MainGame::kLevelSelectFrame);
    chooseChamber(1);
    EXPECT_EQ(frame(), MainGame::levelFrame(1)) << "its pictures are in: straight in";
    // Still the single request from the first choice: entering a chamber whose pictures are in
    // asks for nothing.
    EXPECT_EQ(art.wanted, std::vector<int>{1});
}

TEST_F(Waiting, TheNextChamberAfterAnExitWaitsForItsPicturesToo) {
    // Chamber 1 is in before it is chosen, so it is entered without a request, and the list
    // checked below holds chamber 2 alone.
    art.statuses[1] = {State::Arrived, 1};
    chooseChamber(1);
    ASSERT_EQ(frame(), MainGame::levelFrame(1));
    g.stage->runEvent([&] { g.root().levelExit(1); });
    EXPECT_EQ(frame(), MainGame::kChamberWaitFrame);
    EXPECT_EQ(g.find("chamberwait/title")->text(), "Chamber 2");
    EXPECT_EQ(art.wanted, std::vector<int>{2});
    // Checked while chamber 2 is still waiting, so the progress does not depend on its pictures
    // ever coming.
    EXPECT_EQ(std::get<std::int64_t>(*g.store->get("level_ok")), 1) << "the exit is saved";
    becomes(2, State::Arrived);
    EXPECT_EQ(frame(), MainGame::levelFrame(2));
    EXPECT_EQ(g.scene(), "mg2");
}
