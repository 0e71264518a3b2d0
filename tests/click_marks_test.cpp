// The markers of what can be clicked: on every click target of the view and nothing else, in
// every view of every chamber; they follow the view, take no clicks, and show only on request.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ChamberFixture.h"
#include "ClickMarks.h"
#include "EveryView.h"
#include "LevelView.h"
#include "SceneBase.h"
#include "ScenesShown.h"
#include "SolvedLevels.h"
#include "ViewWalk.h"

using namespace fc;

namespace {

void space(HeadlessGame& g, bool down) {
    g.stage->runEvent([&] { ClickMarks::spaceKey(*g.stage, down); });
}

ClickMarks& marks(HeadlessGame& g) {
    return *ClickMarks::of(*g.stage);
}

std::string pathOf(const Clip* c) {
    std::string p;
    for (; c && c->parent(); c = c->parent()) p = "/" + c->name() + p;
    return p;
}

// What a click reaches in the view, found the slow way: every point of a fine grid.
std::set<Clip*> targetsByScan(HeadlessGame& g, Clip& scene) {
    std::set<Clip*> found;
    const Rect& v = LevelView::kArea;
    for (double x = v.x + 2; x < v.x + v.w; x += 5)
        for (double y = v.y + 2; y < v.y + v.h; y += 5) {
            Clip* t = g.stage->clickTargetAt({x, y});
            if (t && LevelView::within(t, scene)) found.insert(t);
        }
    return found;
}

// The markers shown now against the stage's own click targets, for one view.
void expectMarksMatchTargets(HeadlessGame& g, const std::string& where) {
    Clip* scene = LevelView::scene(*g.stage);
    ASSERT_NE(scene, nullptr) << where;
    ClickMarks& m = marks(g);
    ASSERT_TRUE(m.shown()) << where;
    std::set<Clip*> marked;
    for (const ClickTarget& t : m.targets()) {
        EXPECT_TRUE(marked.insert(t.clip).second) << where << ": two markers on " << pathOf(t.clip);
        EXPECT_TRUE(LevelView::within(t.clip, *scene)) << where << ": " << pathOf(t.clip);
        EXPECT_EQ(g.stage->clickTargetAt(t.at), t.clip)
            << where << ": the marker of " << pathOf(t.clip) << " is not on it";
    }
    // Each marker is drawn where its target takes the click.
    const auto& drawn = m.at("marks").children();
    size_t visible = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i]->visible()) continue;
        ++visible;
        ASSERT_LT(i, m.targets().size()) << where;
        Point p = drawn[i]->stagePosition();
        EXPECT_NEAR(p.x, m.targets()[i].at.x, 1e-6) << where;
        EXPECT_NEAR(p.y, m.targets()[i].at.y, 1e-6) << where;
    }
    EXPECT_EQ(visible, m.targets().size()) << where;
    for (Clip* t : targetsByScan(g, *scene))
        EXPECT_TRUE(marked.count(t)) << where << ": " << pathOf(t) << " takes clicks, unmarked";
}

}  // namespace

TEST(ClickMarks, EveryViewOfEveryChamberMarksExactlyItsClickTargets) {
    HeadlessGame g(ViewWalk::allChambersOpen());
    int views = 0;
    EveryView walk{[&](const std::string& where) {
        expectMarksMatchTargets(g, where);
        ++views;
        return !::testing::Test::HasFailure();
    }};
    walk.entered = [&] { space(g, true); };
    walk.leaving = [&] { space(g, false); };
    walk.walk(g);
    EXPECT_GT(views, 8) << "the walk reached the chambers' views";
}

TEST(ClickMarks, ShowOnlyOnRequestAndGoAgain) {
    InChamber c(1);
    c.g.frames(61);
    ClickMarks& m = marks(c.g);
    auto shownNow = [&] {
        size_t n = 0;
        for (auto& mark : m.at("marks").children()) n += mark->visible();
        return n;
    };
    ASSERT_FALSE(m.shown());
    EXPECT_EQ(shownNow(), 0u);
    EXPECT_EQ(m.at("marksbtn").currentFrame(), 1);

    struct Case {
        const char* how;
        std::function<void()> show, hide;
        double hiddenAfterMs;  // -1: hidden by `hide`
    };
    std::vector<Case> cases = {
        {"Space held, then released", [&] { space(c.g, true); }, [&] { space(c.g, false); }, -1},
        {"a tap on the button", [&] { ASSERT_TRUE(c.g.click("clickmarks/marksbtn")); }, nullptr,
         ClickMarks::kTapShowMs},
    };
    for (const Case& k : cases) {
        k.show();
        EXPECT_TRUE(m.shown()) << k.how;
        EXPECT_GT(shownNow(), 3u) << k.how << ": the arrows and the hotspots of wall r1";
        EXPECT_EQ(m.at("marksbtn").currentFrame(), 2) << k.how << ": the button is lit";
        if (k.hide) {
            c.g.advance(10000);
            EXPECT_TRUE(m.shown()) << k.how << ": held as long as the key is";
            k.hide();
        } else {
            c.g.advance(k.hiddenAfterMs - 1);
            EXPECT_TRUE(m.shown()) << k.how;
            c.g.advance(2);
        }
        EXPECT_FALSE(m.shown()) << k.how;
        EXPECT_EQ(shownNow(), 0u) << k.how;
        EXPECT_EQ(m.at("marksbtn").currentFrame(), 1) << k.how;
    }

    // A second tap while shown runs the two seconds from that tap.
    ASSERT_TRUE(c.g.click("clickmarks/marksbtn"));
    c.g.advance(1500);
    ASSERT_TRUE(c.g.click("clickmarks/marksbtn"));
    c.g.advance(1500);
    EXPECT_TRUE(m.shown());
    c.g.advance(600);
    EXPECT_FALSE(m.shown());
}

TEST(ClickMarks, FollowTheViewAtOnceAndTakeNoClicks) {
    InChamber c(1);
    c.g.frames(61);
    space(c.g, true);
    ClickMarks& m = marks(c.g);
    // A click on each marker reaches what it marks: here the right arrow, under its marker.
    Point arrow{};
    for (auto& t : m.targets())
        if (t.clip == c.g.find("mg/arrowright")) arrow = t.at;
    ASSERT_GT(arrow.x, 0) << "the right arrow is marked";
    c.g.stage->pointerDown(arrow);
    c.g.stage->pointerUp(arrow);
    // Straight after the click's event, before any frame passes, the markers are the new
    // wall's.
    EXPECT_EQ(c.g.view(), "r2");
    expectMarksMatchTargets(c.g, "r2 right after the turn");
    // A close-up opened and left again while the markers show.
    c.g.stage->runEvent([&] { c.visit("r2dun"); });
    expectMarksMatchTargets(c.g, "r2dun");
    c.click("arrowdown");
    EXPECT_EQ(c.g.view(), "r2");
    expectMarksMatchTargets(c.g, "r2 again");
    // The menu covers the view: nothing of the view can be clicked, nothing is marked.
    ASSERT_TRUE(c.g.click("menubtn"));
    EXPECT_TRUE(m.targets().empty());
    ASSERT_TRUE(c.g.click("menumc/btn_resume"));
    EXPECT_FALSE(m.targets().empty());
}

// A visitor's walk through every view with the markers held from the first chamber's first
// view to the end makes the same clicks and reaches the same views as one without them.
class WalkRecord : public ViewWalk {
  public:
    WalkRecord(HeadlessGame& g, bool marksHeld) : ViewWalk(g), g_(g), held_(marksHeld) {}
    std::vector<std::string> steps;

  protected:
    void beforeClick() override {
        if (held_ && ClickMarks::of(*g_.stage) && !ClickMarks::of(*g_.stage)->shown())
            space(g_, true);
    }
    void afterClick(const Step& s) override {
        steps.push_back(s.where + "@" + std::to_string(int(s.at.x)) + "," +
                        std::to_string(int(s.at.y)));
    }

  private:
    HeadlessGame& g_;
    bool held_;
};

TEST(ClickMarks, ClicksWorkTheSameWhileTheMarkersShow) {
    std::vector<std::string> walks[2];
    for (bool held : {false, true}) {
        HeadlessGame g(ViewWalk::allChambersOpen());
        WalkRecord walk(g, held);
        walk.run();
        walks[held] = walk.steps;
    }
    EXPECT_GT(walks[0].size(), 40u);
    EXPECT_EQ(walks[0], walks[1]);
}
