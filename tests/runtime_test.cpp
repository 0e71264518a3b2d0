// Semantics of the display runtime, pinned by traces on tiny symbols.
#include <gtest/gtest.h>

#include "ContentParse.h"
#include "HeadlessServices.h"
#include "Stage.h"

using namespace fc;

namespace {

// Points at the log of the Fixture now alive and is null outside one, so trace() drops its line
// then. Probe and the handlers reach the log through it without holding a Fixture.
std::vector<std::string>* gTrace = nullptr;
void trace(const std::string& s) {
    if (gTrace) gTrace->push_back(s);
}

// Logs its start-up and its end; frame scripts are given by the tests.
class Probe : public Clip {
  public:
    void onBuilt() override { trace("built " + name()); }
    // Written from the destructor, so the traces pin the moment a clip is really destroyed, which
    // can come later than its removal from the tree.
    ~Probe() override { trace("freed " + name()); }
};

// Turns a JSON text into a running stage in a fixed order: register classes and pictures, parse,
// finish, then build the Stage on the result. No clip exists until start() is called, so a test
// can count on the log holding only what start() and later calls write.
struct Fixture {
    explicit Fixture(const std::string& json, const std::string& root = "Root") {
        gTrace = &log;
        // Must come before finishContent, which checks the class names used by symbols against
        // this registry.
        classes.add<Probe>("Probe");
        // The one picture the tests place, 100 by 100 units. Hit points and bounds below rest on
        // that size: placed at x 200, it covers 200 to 300.
        content.art["box"] = {"box", "", 100, 100};
        ContentErrors errors;
        parseSymbolsFile("test.json", json, content, errors);
        finishContent(content, classes, errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.list[0]);
        stage = std::make_unique<Stage>(content, classes, services);
        rootName = root;
    }
    ~Fixture() {
        // Destroying the stage while gTrace is still set lets dying Probe clips write their
        // "freed" lines into a vector that exists. Only then is the pointer cleared, before log
        // itself goes away.
        stage.reset();
        gTrace = nullptr;
    }
    Clip& start() { return stage->start(rootName); }
    // Presses and releases at one point without moving the clock, so two calls in a row fall at
    // the same stage time and count as a double click.
    void click(Point p) {
        stage->pointerDown(p);
        stage->pointerUp(p);
    }

    std::vector<std::string> log;
    Content content;
    ClassRegistry classes;
    MemoryStore store;
    RecordingAudio audio;
    RecordingBrowser browser;
    RecordingApp app;
    CollectingLog warnings;
    // Declared after the five objects it is built from, and before stage, since members are built
    // in this order and destroyed in reverse.
    Services services{store, audio, browser, app, warnings};
    std::unique_ptr<Stage> stage;
    std::string rootName;
};

// Three Kid clips over three frames: a lives on 1 and 2, b on 2 and 3, and c, having no "on", on
// all three. Every clip is a Probe, so each build and each end shows in the log.
const char* kTimeline = R"({"symbols": {
  "Root": {"class": "Probe", "frames": 3, "labels": {"end": 3}, "children": [
    {"symbol": "Kid", "name": "a", "on": [1, 2]},
    {"symbol": "Kid", "name": "b", "on": [2, 3]},
    {"symbol": "Kid", "name": "c"}
  ]},
  "Kid": {"class": "Probe", "children": [{"picture": "box"}]}
}})";

}  // namespace

TEST(Timeline, ChildrenAreBuiltOnEnteringTheirSpanAndRemovedOnLeavingIt) {
    Fixture f(kTimeline);
    Clip& root = f.start();
    Clip* a = root.child("a");
    Clip* c = root.child("c");
    // Children come before the root, so onBuilt of a clip can already use its children. b is
    // missing because its span starts at frame 2.
    EXPECT_EQ(f.log, (std::vector<std::string>{"built a", "built c", "built root"}));
    f.log.clear();
    root.gotoAndStop(2);
    // Compares addresses: a rebuilt clip would lose its state and leave references held by callers
    // dangling.
    EXPECT_EQ(root.child("a"), a) << "a spans frames 1 and 2: the same instance";
    EXPECT_EQ(f.log, (std::vector<std::string>{"built b"}));
    // Children keep placement order even when built later.
    ASSERT_EQ(root.children().size(), 3u);
    // b was built last yet sits between a and c, where the symbol places it. This order decides
    // what is drawn on top and what takes a click.
    EXPECT_EQ(root.children()[1]->name(), "b");
    f.log.clear();
    root.gotoAndStop("end");
    EXPECT_EQ(root.child("a"), nullptr);
    // c spans the whole timeline, so the same instance must outlive both jumps.
    EXPECT_EQ(root.child("c"), c);
    EXPECT_EQ(f.log, (std::vector<std::string>{"freed a"}));
}

TEST(Timeline, JumpInsideAScriptEntersTheTargetBeforeTheCallReturns) {
    Fixture f(kTimeline);
    // Scripts are set before the root is built by a class that wires them in onBuilt; here
    // we wire them afterwards and replay frame 1 by jumping there.
    Clip& root = f.start();
    // Leaves frame 1, so that the later jump back really enters it and runs its script. This also
    // builds a b that the jump back then removes.
    root.gotoAndStop(2);
    root.setFrameScript(1, [&] {
        trace("script 1");
        root.gotoAndStop(3);
        trace("after jump at " + std::to_string(root.currentFrame()));
    });
    root.setFrameScript(3, [&] { trace("script 3"); });
    // Drops the lines from start() and from the jump to frame 2, so the log begins with the nested
    // jump alone.
    f.log.clear();
    // Entering frame 1 removes b and runs script 1. Its inner jump to 3 builds a second b, removes
    // a and runs script 3 to the end before script 1 goes on. Both removed clips wait until this
    // outer call is finished, and a is freed ahead of b although b left first.
    root.gotoAndStop(1);
    // Removed clips are freed once the outermost call is over, never under a running script.
    EXPECT_EQ(f.log, (std::vector<std::string>{"script 1", "built b", "script 3", "after jump at 3",
                                               "freed a", "freed b"}));
    // A second wiring replaces the script rather than adding one.
    int runs = 0;
    root.setFrameScript(2, [&] { ++runs; });
    root.setFrameScript(2, [&] { ++runs; });
    root.gotoAndStop(2);
    EXPECT_EQ(runs, 1);
}

TEST(Timeline, PlayingAdvancesAtTheFrameRateWrapsAndStopsWhereTold) {
    Fixture f(R"({"symbols": {
      "Root": {"frames": 4, "children": [{"symbol": "Loop", "name": "loop"},
                                         {"symbol": "Once", "name": "once"}]},
      "Loop": {"frames": 3, "play": true},
      "Once": {"frames": 3, "stopAt": [1]}
    }})");
    Clip& root = f.start();
    Clip& loop = *root.child("loop");
    Clip& once = *root.child("once");
    // Once does not play by itself, so it is started here at frame 2. Its stopAt on frame 1 takes
    // effect only when it wraps round.
    once.gotoAndPlay(2);
    double tick = 1000.0 / Stage::kFrameRate;
    // The extra 0.1 ms puts the clock just past each frame boundary, so rounding in the sum of
    // ticks cannot leave a frame one step short.
    f.stage->advance(tick + 0.1);
    EXPECT_EQ(loop.currentFrame(), 2);
    EXPECT_EQ(once.currentFrame(), 3);
    f.stage->advance(tick);
    EXPECT_EQ(loop.currentFrame(), 3);
    EXPECT_EQ(once.currentFrame(), 1) << "wrapped to frame 1 and stopped there";
    EXPECT_FALSE(once.playing());
    f.stage->advance(tick);
    EXPECT_EQ(loop.currentFrame(), 1) << "playing on past the last frame wraps";
    EXPECT_EQ(once.currentFrame(), 1);
}

TEST(Timeline, LongPlaysAdvanceExactlyOneFramePerTick) {
    Fixture f(R"({"symbols": {"Root": {"frames": 300}}})");
    Clip& root = f.start();
    root.play();
    // 240 ticks from frame 1 lead to frame 241, and the 300 frames leave room so that no wrap
    // hides an error. A tick length rounded to whole milliseconds would drift by several frames
    // over this distance.
    f.stage->advance(1000.0 / Stage::kFrameRate * 240 + 0.01);
    EXPECT_EQ(root.currentFrame(), 241);
}

TEST(Timeline, KeyframesInterpolateLinearlyAndHoldOutside) {
    Fixture f(R"({"symbols": {"Root": {"frames": 12, "children": [
      {"picture": "box", "name": "p", "x": 5, "keys": [{"f": 2, "x": 0, "alpha": 0},
                                                       {"f": 10, "x": 80, "alpha": 1}]}]}}})");
    Clip& root = f.start();
    Clip& p = *root.child("p");
    // Frame 1 lies before the first key, so the value of that key holds. The placement's own x of
    // 5 gives way to the keys.
    EXPECT_DOUBLE_EQ(p.x(), 0);
    root.gotoAndStop(6);
    // Frame 6 is halfway from key 2 to key 10: (6 - 2) / (10 - 2) = 0.5, which gives x 40 and
    // alpha 0.5.
    EXPECT_DOUBLE_EQ(p.x(), 40);
    EXPECT_DOUBLE_EQ(p.alpha(), 0.5);
    root.gotoAndStop(12);
    EXPECT_DOUBLE_EQ(p.x(), 80);
}

// Frame ticks, a repeating timer and a tween end fall due in turn within a single advance. Each
// callback must see the clock at its own due time, not at the time the advance is heading for.
TEST(Scheduler, FrameTicksTimersAndTweenEndsRunInTimeOrder) {
    Fixture f(
        R"({"symbols": {"Root": {"frames": 100, "children": [{"picture": "box", "name": "p"}]}}})");
    Clip& root = f.start();
    Clip& p = *root.child("p");
    // The frame number is captured by value because the loop variable is gone when the scripts
    // run. The script of frame 1 stays silent, as play() does not enter the current frame again.
    for (int frame = 1; frame <= 100; ++frame)
        root.setFrameScript(frame, [&, frame] {
            trace("frame " + std::to_string(frame) + " @" + std::to_string(f.stage->clockMs()));
        });
    root.play();
    int timer = p.setInterval(60, [&] { trace("timer @" + std::to_string(f.stage->clockMs())); });
    // Tween lengths are in seconds and timer intervals in milliseconds: 0.1 here ends at 100 on
    // the same clock on which the timer fires at 60 and 120.
    p.tween(Prop::X, 100, 0.1, [&] { trace("tween end @" + std::to_string(f.stage->clockMs())); });
    // advanceTo takes an absolute time, while advance takes a step. 124 stops just short of the
    // third frame tick, due around 125, so frame 4 is not in the log.
    f.stage->advanceTo(124);
    EXPECT_EQ(f.log, (std::vector<std::string>{"frame 2 @41", "timer @60", "frame 3 @83",
                                               "tween end @100", "timer @120"}));
    EXPECT_DOUBLE_EQ(p.x(), 100);
    // The tween has ended by itself, so the timer and the playing root are the only things left to
    // schedule work. With both stopped, nextEventTime turns negative, its sign for nothing due.
    p.clearInterval(timer);
    root.stop();
    f.log.clear();
    f.stage->advanceTo(1000);
    EXPECT_TRUE(f.log.empty());
    EXPECT_LT(f.stage->nextEventTime(), 0) << "nothing left scheduled: a static screen sleeps";
}

TEST(Scheduler, TweensMoveLinearlyWithTheClock) {
    Fixture f(R"({"symbols": {"Root": {"children": [{"picture": "box", "name": "p"}]}}})");
    Clip& p = *f.start().child("p");
    p.tween(Prop::Y, 300, 0.3);
    f.stage->advance(100);
    // 100 ms of a 300 ms tween is one third of the way to 300. The check allows a tiny error
    // because that fraction is not exact in floating point.
    EXPECT_NEAR(p.y(), 100, 1e-9);
    EXPECT_TRUE(f.stage->animating());
    // Goes 50 ms past the end. The value must land on exactly 300 without overshooting, and the
    // stage must stop reporting animation.
    f.stage->advance(250);
    EXPECT_DOUBLE_EQ(p.y(), 300);
    EXPECT_FALSE(f.stage->animating());
}

TEST(Removal, TimersAndTweensDieWithTheirClip) {
    Fixture f(R"({"symbols": {"Root": {"children": [{"symbol": "Holder", "name": "h"}]},
                             "Holder": {"children": [{"picture": "box", "name": "p"}]}}})");
    Clip& root = f.start();
    Clip& p = root.at("h/p");
    p.setInterval(100, [] { trace("timer"); });
    p.tween(Prop::X, 10, 0.2, [] { trace("tween end"); });
    // No handler is running here, so the subtree may be freed before remove() returns. That is why
    // p is not used after this line.
    root.child("h")->remove();  // the parent goes, and with it everything inside
    // Long enough for ten timer calls and the end of the tween, had either outlived its clip.
    f.stage->advance(1000);
    EXPECT_TRUE(f.log.empty());
}

TEST(Removal, AHandlerMayRemoveTheSubtreeItRunsIn) {
    Fixture f(R"({"symbols": {"Root": {"children": [{"symbol": "Door", "name": "door"}]},
      "Door": {"class": "Probe", "children": [{"hit": {"rect": [0, 0, 50, 50]}, "name": "knob"}]}}})");
    Clip& root = f.start();
    Clip& knob = root.at("door/knob");
    knob.setOnClick([&] {
        // Removes the parent of the clip whose handler is running. The knob counts as removed at
        // once, but it and the handler's captures must stay alive until the handler returns, which
        // is why "freed door" comes last in the log.
        root.child("door")->remove();
        trace("still running, knob removed=" + std::to_string(knob.removed()));
        knob.setOnClick([] {});  // touching the removed clip is harmless
    });
    f.log.clear();
    f.click({10, 10});
    EXPECT_EQ(f.log, (std::vector<std::string>{"still running, knob removed=1", "freed door"}));
    f.click({10, 10});  // nothing there any more
    EXPECT_EQ(f.log.size(), 2u);
}

TEST(Removal, AClipRemovedDuringATickIsNotAdvancedButItsSiblingsAre) {
    Fixture f(R"({"symbols": {"Root": {"children": [
      {"symbol": "Anim", "name": "a"}, {"symbol": "Anim", "name": "b"}, {"symbol": "Anim", "name": "c"}]},
      "Anim": {"frames": 2, "play": true}}})");
    Clip& root = f.start();
    Clip* c = root.child("c");
    root.child("a")->setFrameScript(2, [&] { root.child("b")->remove(); });
    // 50 ms holds just one frame tick. During it a enters frame 2 and its script removes b from
    // the list being advanced. The walk must survive that change and still reach c.
    f.stage->advance(50);
    EXPECT_EQ(root.child("b"), nullptr);
    EXPECT_EQ(c->currentFrame(), 2);
}

TEST(Properties, RotationReadsBackWithinMinus180To180) {
    Fixture f(
        R"({"symbols": {"Root": {"children": [{"picture": "box", "name": "p", "rotation": 270}]}}})");
    Clip& p = *f.start().child("p");
    // Angles are brought into the range above -180 up to and including 180, so 270 reads as -90.
    // The ends are not alike: -180 reads back as 180.
    EXPECT_DOUBLE_EQ(p.rotation(), -90);
    for (auto [set, read] : std::vector<std::pair<double, double>>{{0, 0},
                                                                   {90, 90},
                                                                   {180, 180},
                                                                   {190, -170},
                                                                   {-180, 180},
                                                                   {360, 0},
                                                                   {-270, 90},
                                                                   {450, 90}}) {
        p.setRotation(set);
        EXPECT_DOUBLE_EQ(p.rotation(), read) << "set " << set;
    }
}

TEST(Properties, MovingToAnotherParentKeepsThePlaceOnScreen) {
    Fixture f(R"({"symbols": {"Root": {"children": [
      {"symbol": "Panel", "name": "panel", "x": 100, "y": 50, "scale": 2}]},
      "Panel": {"children": [{"picture": "box", "name": "p", "x": 10, "y": 10}]}}})");
    Clip& root = f.start();
    Clip& p = root.at("panel/p");
    Point before = p.stagePosition();
    p.moveTo(root);
    EXPECT_EQ(p.parent(), &root);
    EXPECT_DOUBLE_EQ(p.stagePosition().x, before.x);
    EXPECT_DOUBLE_EQ(p.stagePosition().y, before.y);
    // The panel sits at x 100 with scale 2, so p at local 10 shows at 100 + 2 * 10 = 120. Root
    // neither shifts nor scales it, so p has to take 120 and scale 2 as its own values.
    EXPECT_DOUBLE_EQ(p.x(), 120);
    EXPECT_DOUBLE_EQ(p.scaleX(), 2);
    EXPECT_EQ(root.children().back().get(), &p) << "on top of the new parent";
}

namespace {
// ghost comes last and lies over "under" at 0 to 100, whole starts at 200, and cover lies over
// beneath at 400 to 500. Later children are on top, so the order of the entries is part of the
// tests.
const char* kButtons = R"({"symbols": {"Root": {"children": [
  {"hit": {"rect": [0, 0, 100, 100]}, "name": "under"},
  {"symbol": "Whole", "name": "whole", "x": 200},
  {"hit": {"rect": [0, 0, 100, 100]}, "name": "beneath", "x": 400},
  {"picture": "box", "name": "cover", "x": 400},
  {"picture": "box", "name": "ghost", "mouse": false}]},
  "Whole": {"children": [{"hit": {"ellipse": [50, 50, 50, 50]}, "name": "part"}]}}})";
}

TEST(Input, ClicksReachTheTopmostClipThatTakesThem) {
    Fixture f(kButtons);
    Clip& root = f.start();
    std::vector<std::string> clicks;
    for (auto name : {"under", "whole", "whole/part", "beneath"})
        root.at(name).setOnClick([&clicks, name] { clicks.push_back(name); });
    // The part has a handler of its own, yet with mouse children off a hit on it goes to whole.
    // The part still gives whole its shape.
    root.child("whole")->setMouseChildren(false);
    f.click({50, 50});   // through the ghost picture, which lets clicks pass
    f.click({250, 50});  // the part belongs to a clip that takes clicks as one whole
    // Local point 2, 2 is inside the square around the ellipse but about 68 units from its centre
    // at 50, 50, beyond the radius of 50. The true shape is tested, not its bounds.
    f.click({202, 2});   // outside the part's ellipse: nothing there
    f.click({450, 50});  // a picture on top shields what is under it
    root.child("under")->setVisible(false);
    f.click({50, 50});  // hidden clips take no clicks
    EXPECT_EQ(clicks, (std::vector<std::string>{"under", "whole"}));
}

TEST(Input, BlockingStopsEveryClickAndDoubleClicksNeedTheSameClipInTime) {
    Fixture f(kButtons);
    Clip& root = f.start();
    Clip& under = *root.child("under");
    int clicks = 0, doubles = 0;
    under.setOnClick([&] { ++clicks; });
    under.setOnDoubleClick([&] { ++doubles; });
    f.stage->setInputBlocked(true);
    f.click({50, 50});
    EXPECT_EQ(clicks, 0);
    // A press while blocked is not completed by a release after the block.
    f.stage->pointerDown({50, 50});
    f.stage->setInputBlocked(false);
    f.stage->pointerUp({50, 50});
    EXPECT_EQ(clicks, 0);
    // The first click that counts, at time 0. The next comes at 300 and completes a double click,
    // the third at 400 and the fourth at 1000, 600 after the third. So the double click limit lies
    // between 300 and 600 ms.
    f.click({50, 50});
    f.stage->advance(300);
    f.click({50, 50});
    // The second click of a pair still counts as a plain click, so both handlers run for it.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubles, 1);
    f.stage->advance(100);
    f.click({50, 50});  // a third click starts a new pair
    EXPECT_EQ(doubles, 1);
    f.stage->advance(600);
    f.click({50, 50});  // too late for a double click
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(clicks, 4);
}

namespace {
// A button whose touch area reaches 50 units round its picture, beside a spot that takes
// clicks, over a backdrop that does not, and a panel laid over part of both.
const char* kTouch = R"({"symbols": {"Root": {"children": [
  {"picture": "box", "name": "backdrop", "scale": 6},
  {"hit": {"rect": [0, 0, 60, 60]}, "name": "spot", "x": 100, "y": 200},
  {"symbol": "Button", "name": "button", "x": 200, "y": 200},
  {"picture": "box", "name": "panel", "x": 300, "y": 300}]},
  "Button": {"children": [
    {"hit": {"rect": [-50, -50, 200, 200]}, "touch": true},
    {"picture": "box"}]}}})";
}  // namespace

// The button's area covers 150 to 350 both ways and its picture 200 to 300. The spot covers 100 to
// 160 across and 200 to 260 down, the panel 300 to 400 both ways. Every point below is chosen from
// these ranges, so moving a clip means working out the cases again.
TEST(Input, ATouchAreaTakesOnlyTapsThatWouldReachNothingElse) {
    Fixture f(kTouch);
    Clip& root = f.start();
    // An empty handler is enough to make a clip a click target. The backdrop and the panel get
    // none, so they are never the answer.
    root.at("spot").setOnClick([] {});
    root.at("button").setOnClick([] {});
    Clip* button = root.child("button");
    Clip* spot = root.child("spot");
    struct Case {
        const char* where;
        Point at;
        Clip* onTouch;  // what a tap reaches on a touch screen
        Clip* onMouse;  // what a click reaches elsewhere
    };
    const Case cases[] = {
        {"on the picture", {250, 250}, button, button},
        {"in the area, over the backdrop", {160, 290}, button, nullptr},
        {"in the area, over the spot beneath it", {155, 230}, spot, spot},
        {"in the area, under the panel laid over it", {320, 320}, nullptr, nullptr},
        {"outside the area", {355, 250}, nullptr, nullptr},
    };
    // True comes last on purpose: the stage is still in touch mode for the taps after the loop,
    // which land outside the picture.
    for (bool touch : {false, true}) {
        f.stage->setTouchScreen(touch);
        for (const Case& c : cases)
            EXPECT_EQ(f.stage->clickTargetAt(c.at), touch ? c.onTouch : c.onMouse)
                << c.where << (touch ? " (touch)" : " (mouse)");
        // The area counts in the button's bounds only where it takes taps.
        Rect b = button->stageBounds();
        // With touch the bounds are those of the area, 200 wide from 200 - 50 = 150. Without it
        // they are those of the picture alone.
        EXPECT_EQ(b.w, touch ? 200 : 100);
        EXPECT_EQ(b.x, touch ? 150 : 200);
    }
    // A tap in the area is a click of the button, double taps included.
    int clicks = 0, doubles = 0;
    root.at("button").setOnClick([&] { ++clicks; });
    root.at("button").setOnDoubleClick([&] { ++doubles; });
    f.click({160, 290});
    f.click({160, 290});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubles, 1);
}

TEST(Input, OnlyAHitAreaCanBeATouchArea) {
    // The first child puts "touch" on a picture, the second gives a hit area the number 1 instead
    // of true. Both must fail while parsing, as finishContent is not called here.
    for (const char* child : {R"({"picture": "box", "touch": true})",
                              R"({"hit": {"rect": [0, 0, 9, 9]}, "touch": 1})"}) {
        Content content;
        ContentErrors errors;
        parseSymbolsFile("test.json",
                         std::string(R"({"symbols": {"Root": {"children": [)") + child + "]}}}",
                         content, errors);
        EXPECT_FALSE(errors.empty()) << child;
    }
}

TEST(Input, AClickThatReachesNothingIsReportedAsMissedOnlyWhenPressAndReleaseMissBoth) {
    struct Case {
        const char* what;
        Point down, up;
        bool blocked;
        bool missed;
    };
    // "under" takes clicks at 0..100; the cover picture at 400..500 takes none; x 150 is bare.
    const Case cases[] = {
        {"pressed and released on bare stage", {150, 50}, {160, 60}, false, true},
        {"pressed and released on a picture that takes no click",
         {450, 50},
         {450, 50},
         false,
         true},
        {"pressed on nothing, released on a clip", {150, 50}, {50, 50}, false, false},
        {"pressed on a clip, released on nothing", {50, 50}, {150, 50}, false, false},
        {"a click on a clip", {50, 50}, {50, 50}, false, false},
        {"input blocked", {150, 50}, {150, 50}, true, false},
    };
    for (const Case& k : cases) {
        // A new stage for each case, so a press or a block left over from one cannot change the
        // next.
        Fixture f(kButtons);
        Clip& root = f.start();
        int clicks = 0;
        std::vector<std::string> missed;
        root.at("under").setOnClick([&] { ++clicks; });
        // The callback gets the point of release, not of the press: the first case presses at 150,
        // 50 and expects 160, 60.
        f.stage->setOnMissedClick([&](Point p) {
            missed.push_back(std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
        });
        f.stage->setInputBlocked(k.blocked);
        f.stage->pointerDown(k.down);
        f.stage->pointerUp(k.up);
        std::vector<std::string> want;
        if (k.missed)
            want.push_back(std::to_string(int(k.up.x)) + "," + std::to_string(int(k.up.y)));
        EXPECT_EQ(missed, want) << k.what;
        // A click needs press and release on the same clip, and in this table x 50 is the mark of
        // a point on "under".
        EXPECT_EQ(clicks, k.down.x == 50 && k.up.x == 50 && !k.blocked ? 1 : 0) << k.what;
        // leafAt looks for what is shown, not for what takes clicks: cover has no handler and is
        // still found. Bare stage gives null.
        EXPECT_EQ(f.stage->leafAt({450, 50}), root.child("cover")) << "the topmost picture";
        EXPECT_EQ(f.stage->leafAt({150, 50}), nullptr);
    }
}

TEST(Input, AMissingChildIsReportedOnceAndActedOnHarmlessly) {
    Fixture f(kButtons);
    Clip& root = f.start();
    // at() hands back a usable clip even for a path that does not exist, unlike child(), which
    // returns null. The second lookup of the same path adds no further warning.
    root.at("nothing/here").setOnClick([] {});
    root.at("nothing/here").setVisible(false);
    EXPECT_EQ(f.warnings.lines.size(), 1u);
}

TEST(Content, MistakesAreReportedWithFileAndSymbol) {
    struct Case {
        const char* json;
        const char* expected;
    };
    for (
        const Case& c : std::vector<Case>{
            {R"({"symbols": {"A": {"children": [{"symbol": "Nope"}]}}})",
             "bad.json: symbol 'A': places unknown symbol 'Nope'"},
            {R"({"symbols": {"A": {"children": [{"picture": "nope"}]}}})",
             "bad.json: symbol 'A': places missing picture 'nope'"},
            {R"({"symbols": {"A": {"class": "Probe", "children": [{"picture": "box"}]}, "B": {"class": "Ghost"}}})",
             "bad.json: symbol 'B': names class 'Ghost', which the game lacks"},
            {R"({"symbols": {"A": {"frames": 2, "children": [{"picture": "box", "on": [1, 5]}]}}})",
             "bad.json: symbol 'A': uses frame 5 but has only 2 frames"},
            {R"({"symbols": {"A": {"children": [{"picture": "box", "on": "nolabel"}]}}})",
             "bad.json: symbol 'A': 'on' names an unknown frame"},
            {R"({"symbols": {"A": {"children": [{"picture": "box", "hit": {"rect": [0,0,1,1]}}]}}})",
             "bad.json: symbol 'A': a child needs exactly one of picture, symbol, inline, text, "
             "hit"},
            {R"({"symbols": {"A": {"children": [{"text": {"font": "comic"}}]}}})",
             "bad.json: symbol 'A': text font must be serif, serif-bold or sans"},
            {R"({"symbols": {"A": {"children": [{"inline": "B"}]}, "B": {"children": [{"inline": "A"}]}}})",
             "bad.json: symbol 'B': inlines itself through 'A'"},
            {R"({"symbols": {"Needy": {"class": "Needy"}}})",
             "bad.json: symbol 'Needy': class Needy needs child 'door' on frame 1"},
            {R"({"symbols": {"A": )", "bad.json: not valid JSON"},
        }) {
        Content content;
        content.art["box"] = {"box", "", 10, 10};
        ClassRegistry classes;
        classes.add<Probe>("Probe");
        // Needy demands the path door/knob, while its symbol has no children. The message names
        // door, the first step of the path that is missing.
        classes.add<Probe>("Needy", {{"door/knob", ""}});
        ContentErrors errors;
        parseSymbolsFile("bad.json", c.json, content, errors);
        // Runs even after a failed parse, as in the last case, so it has to cope with content that
        // is empty or partly filled.
        finishContent(content, classes, errors);
        // Must be an ASSERT, since the next line reads the first entry of the list.
        ASSERT_FALSE(errors.empty()) << c.json;
        // Compares only as many characters as the expected text has, so an expectation may leave
        // out the tail of a message, such as the parser's own details. Only the first error is
        // checked.
        EXPECT_EQ(errors.list[0].substr(0, std::string(c.expected).size()), c.expected) << c.json;
    }
}

TEST(Content, InlinedChildrenBecomeDirectChildrenAtTheInlineSpan) {
    Fixture f(R"({"symbols": {
      "Root": {"frames": 3, "children": [{"inline": "Screen", "on": 2, "x": 10}]},
      "Screen": {"children": [{"hit": {"rect": [0, 0, 5, 5]}, "name": "btn", "x": 1}]}}})");
    Clip& root = f.start();
    // The inline entry's span, frame 2, is passed on to btn, so the button is absent on frames 1
    // and 3.
    EXPECT_EQ(root.child("btn"), nullptr);
    root.gotoAndStop(2);
    ASSERT_NE(root.child("btn"), nullptr);
    // The offset of the inline entry is added to the child's own: 10 + 1 = 11. No clip for Screen
    // stands between root and btn, so child() finds btn directly.
    EXPECT_DOUBLE_EQ(root.child("btn")->x(), 11);
    root.gotoAndStop(3);
    EXPECT_EQ(root.child("btn"), nullptr);
}

// The size comes from the width and height attributes and may have a fraction: 720.5 is returned
// although the viewBox says 720. A viewBox alone gives no result, and neither does text without an
// svg element.
TEST(Content, SvgSizeIsReadFromTheRootElement) {
    EXPECT_EQ(
        parseSvgSize(
            R"(<?xml version="1.0"?><svg xmlns="x" width="1180" height="720.5" viewBox="0 0 1180 720">)"),
        std::make_pair(1180.0, 720.5));
    EXPECT_FALSE(parseSvgSize(R"(<svg viewBox="0 0 10 10">)"));
    EXPECT_FALSE(parseSvgSize("not svg"));
}
