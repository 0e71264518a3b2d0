// The game shell through the headless backend: title, level select, level lifecycle,
// messages, score and time, music.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "GameVars.h"
#include "HeadlessGame.h"
#include "Langs.h"
#include "LinkSettings.h"
#include "msgmc.h"

using namespace fc;

namespace {

// Looks in `flushed`, not `values`, so a value that was set but not yet flushed counts as missing.
// Gives -1 when the key is absent and -2 when it holds something other than an integer, so a
// failed expectation tells the two apart.
int storedInt(const MemoryStore& s, const std::string& key) {
    auto it = s.flushed.find(key);
    if (it == s.flushed.end()) return -1;
    auto* v = std::get_if<std::int64_t>(&it->second);
    return v ? static_cast<int>(*v) : -2;
}

// Gives the frames of the four level buttons, in order, as the tests compare them with their
// tables. The result of `find` is used without a null check, so call this only while the level
// select is showing.
std::vector<int> lockFrames(HeadlessGame& g) {
    std::vector<int> frames;
    for (int i = 1; i <= 4; ++i)
        frames.push_back(g.find("mc_levels/l" + std::to_string(i))->currentFrame());
    return frames;
}

}  // namespace

TEST(Title, StartShowsTheTitleWithFreshStateAndButtonsDoWhatTheySay) {
    HeadlessGame g;
    MainGame& r = g.root();
    EXPECT_EQ(r.currentFrame(), MainGame::kTitleFrame);
    EXPECT_FALSE(r.playing());
    EXPECT_EQ(r.curlevel, 1);
    EXPECT_EQ(r.myArray, (std::array<int, 12>{}));
    EXPECT_FALSE(g.find("itemsbar")->visible());

    ASSERT_TRUE(g.click("btnmore1"));
    ASSERT_TRUE(g.click("showddd"));
    // Compares the whole list, so it checks the order of the two clicks and also that neither
    // click opened a second page.
    EXPECT_EQ(g.browser.opened,
              (std::vector<std::string>{linkSettings().morelink, linkSettings().dddlink}));
    EXPECT_EQ(g.browser.opened[0].rfind("file://", 0), 0u)
        << "the default pages ship with the game";
    EXPECT_EQ(r.currentFrame(), MainGame::kTitleFrame) << "links leave the game where it is";
    ASSERT_TRUE(g.click("btnexit"));
    EXPECT_EQ(g.app.quits, 1);
}

TEST(Title, StartLeadsToTheLevelSelectEvenWithProgressSaved) {
    auto store = std::make_shared<MemoryStore>();
    // The value goes into the store before the game is built, as a save from an earlier run would
    // be there at start.
    store->values["level_ok"] = std::int64_t{3};
    HeadlessGame g(store);
    ASSERT_TRUE(g.click("startbtn"));
    EXPECT_EQ(g.root().currentFrame(), MainGame::kLevelSelectFrame);
    // A level start that came a few frames late would pass the check just above, so ten more
    // frames are run before looking again.
    g.frames(10);
    EXPECT_EQ(g.root().currentFrame(), MainGame::kLevelSelectFrame) << "no level starts by itself";
}

// Runs the level select once for each stored value. The lock frames, the seals, a click on a
// locked button, a click on an unlocked one and the number of log lines are all checked against
// the same row.
TEST(LevelSelect, LocksFollowTheStoredLevelAndLockedButtonsDoNothing) {
    struct Case {
        // No value here means the key is left out of the store altogether, which differs from a
        // stored 0: both lock levels 2 to 4, but only the 0 is logged.
        std::optional<StoreValue> levelOk;
        std::vector<int> frames;  // 1 locked, 2 unlocked
        bool odd = false;         // a value out of range or of another type: said once
    };
    using Limits = std::numeric_limits<std::int64_t>;
    // A stored level unlocks itself and the one after it: 2 gives {2, 2, 2, 1}, so levels 1 to 3
    // are open. With 4 there is no next level, so 3 and 4 give the same frames. Level 1 is open in
    // every row.
    for (const Case& c : std::vector<Case>{
             {std::nullopt, {2, 1, 1, 1}},
             {std::int64_t{1}, {2, 2, 1, 1}},
             {std::int64_t{2}, {2, 2, 2, 1}},
             {std::int64_t{3}, {2, 2, 2, 2}},
             {std::int64_t{4}, {2, 2, 2, 2}},
             // Anything but a level counts as absent and never reaches arithmetic.
             {std::int64_t{0}, {2, 1, 1, 1}, true},
             {std::int64_t{-1}, {2, 1, 1, 1}, true},
             {std::int64_t{5}, {2, 1, 1, 1}, true},
             {std::int64_t{99}, {2, 1, 1, 1}, true},
             {Limits::max(), {2, 1, 1, 1}, true},
             {Limits::min(), {2, 1, 1, 1}, true},
             {std::string("garbage"), {2, 1, 1, 1}, true},
             {std::string("3"), {2, 1, 1, 1}, true},
         }) {
        // Store and game are new for each row, so the log count at the end belongs to this row
        // alone.
        auto store = std::make_shared<MemoryStore>();
        if (c.levelOk) store->values["level_ok"] = *c.levelOk;
        HeadlessGame g(store);
        ASSERT_TRUE(g.click("startbtn"));
        EXPECT_EQ(lockFrames(g), c.frames);
        // A seal marks each chamber up to the one completed last; an odd value seals none.
        auto* ok = c.levelOk && !c.odd ? std::get_if<std::int64_t>(&*c.levelOk) : nullptr;
        // `ok` is null for an absent or odd value, and then no seal is expected. Seals stop one
        // short of the locks: a stored 2 shows seals 1 and 2 while buttons 1 to 3 are unlocked.
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(g.find("mc_levels/seal" + std::to_string(i))->visible(), ok && i <= *ok)
                << "chamber " << i;
        // The first locked button does nothing; the last unlocked one enters its level.
        int open = 0;
        // Ends with the highest unlocked level, because the unlocked ones come first without a
        // gap: {2, 2, 1, 1} gives 2, which makes button 3 the first locked one.
        for (int i = 0; i < 4; ++i)
            if (c.frames[i] == 2) open = i + 1;
        // With all four levels open there is no locked button to try, and `open + 1` would name a
        // fifth button.
        if (open < 4) {
            ASSERT_TRUE(g.click("mc_levels/l" + std::to_string(open + 1)));
            EXPECT_EQ(g.root().currentFrame(), MainGame::kLevelSelectFrame);
        }
        ASSERT_TRUE(g.click("mc_levels/l" + std::to_string(open)));
        EXPECT_EQ(g.root().currentFrame(), MainGame::levelFrame(open));
        EXPECT_EQ(g.root().curlevel, open);
        // Read from the flushed values, so entering a level has to write the current level out and
        // not just set it.
        EXPECT_EQ(storedInt(*g.store, "curlevel"), open);
        EXPECT_EQ(g.log.lines.size(), c.odd ? 1u : 0u) << "said once";
    }
}

// The save starts with every level unlocked and a run under way, so the emptied store, the locks
// and the missing seal can only come from the delete.
TEST(LevelSelect, DeleteSaveEmptiesTheStoreAndLocksAtOnce) {
    auto store = std::make_shared<MemoryStore>();
    store->values["level_ok"] = std::int64_t{4};
    store->values["g1_curRoom"] = std::string("r2");
    store->values["g1_arrow_i"] = std::int64_t{3};
    HeadlessGame g(store);
    ASSERT_TRUE(g.click("startbtn"));
    ASSERT_TRUE(g.click("mc_levels/delsave"));
    // The test shares the store with the game through the pointer, so it sees the removal
    // directly. The run's keys must go as well as `level_ok`.
    EXPECT_TRUE(store->values.empty());
    EXPECT_EQ(lockFrames(g), (std::vector<int>{2, 1, 1, 1}));
    EXPECT_FALSE(g.find("mc_levels/seal1")->visible());
    // `click` is true here although the level is locked, so its result does not show that the
    // button did anything. The frame check that follows does.
    ASSERT_TRUE(g.click("mc_levels/l2"));
    EXPECT_EQ(g.root().currentFrame(), MainGame::kLevelSelectFrame);
    ASSERT_TRUE(g.click("mc_levels/backbtn"));
    EXPECT_EQ(g.root().currentFrame(), MainGame::kTitleFrame);
}

TEST(Level, StartsAtWallR1WithScoreZeroAFreshTimerAndFreeSlots) {
    HeadlessGame g;
    // Moves the clock away from zero first. Otherwise a `startTime` that was never set could equal
    // the clock by chance.
    g.advance(5000);
    // An item slot and the score are made dirty, so the zeros expected below prove a reset at the
    // level start and not just untouched defaults.
    g.root().myArray[3] = 1;
    g.root().scr = 77;
    ASSERT_TRUE(g.enterLevel(1));
    MainGame& r = g.root();
    EXPECT_EQ(g.view(), "r1");
    EXPECT_EQ(r.scr, 0);
    EXPECT_EQ(r.startTime, g.stage->clockMs());
    EXPECT_EQ(r.myArray, (std::array<int, 12>{}));
    EXPECT_FALSE(g.find("menumc")->visible());
    EXPECT_FALSE(g.find("msgmc")->visible());
    EXPECT_TRUE(g.find("itemsbar")->visible());
}

// Leaves the level both ways the menu offers. The view starts over when the level is entered
// again, while puzzle state held in the root's fields must last through both exits.
TEST(Level, MenuReturnsToTitleOrLevelSelectAndSolvedStateSurvives) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    g.root().stone_op = 1;
    g.root().scr_i2 = 4;
    // Leaves wall r1, so that finding r1 after coming back shows a rebuilt scene and not one that
    // never moved.
    ASSERT_TRUE(g.click("mg/arrowright"));
    ASSERT_TRUE(g.click("menubtn"));
    EXPECT_TRUE(g.find("menumc")->visible());
    ASSERT_TRUE(g.click("menumc/btn_resume"));
    EXPECT_FALSE(g.find("menumc")->visible());
    ASSERT_TRUE(g.click("menubtn"));
    ASSERT_TRUE(g.click("menumc/loadbtn"));
    EXPECT_EQ(g.root().currentFrame(), MainGame::kLevelSelectFrame);
    ASSERT_TRUE(g.click("mc_levels/l1"));
    EXPECT_EQ(g.view(), "r1") << "the scene is built anew";
    EXPECT_EQ(g.root().stone_op, 1);
    EXPECT_EQ(g.root().scr_i2, 4);
    ASSERT_TRUE(g.click("menubtn"));
    ASSERT_TRUE(g.click("menumc/backbtn"));
    EXPECT_EQ(g.root().currentFrame(), MainGame::kTitleFrame);
    EXPECT_EQ(g.root().stone_op, 1);
}

// Follows one level exit through all it touches: the stored level, the current level, the level's
// time, the banner, the popup, the transition and, in the end, the locks.
TEST(Level, ExitStoresTheLevelTimesItAndStartsTheNextWithTheTransition) {
    auto store = std::make_shared<MemoryStore>();
    store->values["level_ok"] = std::int64_t{3};
    HeadlessGame g(store);
    ASSERT_TRUE(g.enterLevel(1));
    // Puts a message up before the exit. Without it the later check that the popup is hidden would
    // hold for any exit.
    g.root().showmsg(Langs::text(36));
    // 7900 ms must be stored as 7: the time is cut to whole seconds, not rounded.
    g.advance(7900);
    g.root().levelExit(1);
    MainGame& r = g.root();
    EXPECT_EQ(storedInt(*store, "level_ok"), 1) << "replaced, also when it was higher";
    EXPECT_EQ(r.curlevel, 2);
    EXPECT_EQ(r.lv1_time, 7u);
    EXPECT_EQ(r.currentFrame(), MainGame::levelFrame(2));
    EXPECT_EQ(g.find("banner/mc_charpter1")->currentFrame(), 2) << "the banner names level 2";
    EXPECT_FALSE(g.find("msgmc")->visible()) << "the next level start hides the popup";
    Clip* trans = g.find("transmc");
    EXPECT_EQ(trans->currentFrame(), 11);
    EXPECT_TRUE(trans->playing());
    // Running as many frames as the clip has is enough to reach its end from frame 11, whatever
    // its length. A clip that failed to stop would still be playing afterwards.
    g.frames(trans->totalFrames());
    EXPECT_EQ(trans->currentFrame(), 1) << "the transition ends on its empty frame";
    EXPECT_FALSE(trans->playing());
    // Back at the level select, levels 3 and 4 are locked now.
    ASSERT_TRUE(g.click("menubtn"));
    ASSERT_TRUE(g.click("menumc/loadbtn"));
    // The exit replaced the stored 3 with 1, so just levels 1 and 2 are open, although level 3 was
    // open when the test began.
    EXPECT_EQ(lockFrames(g), (std::vector<int>{2, 2, 1, 1}));
}

TEST(Level, TheLastExitPlaysTheEndingAndStopsOnTheResults) {
    HeadlessGame g;
    // The three earlier times are set by hand. With the 1 second spent in level 4 they make 100 +
    // 200 + 300 + 1 = 601 seconds, which the results show as 10 m 1 s.
    g.root().lv1_time = 100;
    g.root().lv2_time = 200;
    g.root().lv3_time = 300;
    // A stored 3 is what unlocks level 4, which the test enters next.
    g.store->values["level_ok"] = std::int64_t{3};
    ASSERT_TRUE(g.enterLevel(4));
    g.advance(1500);
    g.root().scr = -40;
    // Exact frame counts follow, so the exit has to happen on a tick boundary. Part of a tick left
    // over from the advance could shift them by one.
    g.alignToTick();
    g.root().levelExit(4);
    MainGame& r = g.root();
    EXPECT_EQ(r.lv4_time, 1u);
    EXPECT_EQ(storedInt(*g.store, "level_ok"), 4);
    EXPECT_EQ(r.curlevel, 4);
    EXPECT_TRUE(g.find("msgmc")->visible()) << "the message shows over the ending";
    EXPECT_EQ(g.find("msgmc/msg/msgtxt")->text(), Langs::text(151));
    EXPECT_EQ(r.currentFrame(), MainGame::kEndingFrame);
    EXPECT_EQ(g.find("transmc"), nullptr);
    // After 65 frames the ending is still running, and one more frame reaches the results. The two
    // checks together fix the length of the ending exactly.
    g.frames(65);
    EXPECT_EQ(r.currentFrame(), 79);
    g.frames(1);
    EXPECT_EQ(r.currentFrame(), MainGame::kResultsFrame);
    // Ten further frames show that the results frame holds and does not run on or wrap around.
    g.frames(10);
    EXPECT_EQ(r.currentFrame(), MainGame::kResultsFrame);
    EXPECT_EQ(g.find("score")->text(), "-40");
    EXPECT_EQ(g.find("usedtime")->text(), "10 m 1 s ");
}

// Dirties fields of several kinds, finishes a level, then plays again from the results. Puzzle
// fields must return to their starting values, while the stored level, the level times and the
// music carry on.
TEST(PlayAgain, ResetsEveryFieldDrawsNewCodesAndKeepsSaveTimesAndMusic) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    MainGame& r = g.root();
    r.stone_op = 1;
    r.g3_sybs = "axyz";
    r.g4_y2 = -90;
    r.lv2_time = 42;
    r.levelExit(1);
    // Fixed draws make the codes predictable. For nine values, the whole part of draw × 9, plus 1,
    // gives 1, 9 and 5: for 0.5 that is 4.5, cut to 4, plus 1.
    std::vector<double> draws = {0.0, 0.99999, 0.5};
    size_t i = 0;
    // Goes in after the level exit, so draws made before it do not use up the list. The index
    // wraps, so the reset may draw as often as it likes. `draws` and `i` are captured by reference
    // and must outlive the calls.
    r.random = [&] { return draws[i++ % draws.size()]; };
    r.gotoAndStop(MainGame::kResultsFrame);
    // Counted after level 2 has started its own track, so any track added by playing again would
    // show as a difference.
    int tracksBefore = static_cast<int>(g.audio.tracks.size());
    ASSERT_TRUE(g.click("playagain"));
    g.frames(2);
    EXPECT_EQ(r.currentFrame(), MainGame::kTitleFrame);
    EXPECT_EQ(r.stone_op, 0);
    EXPECT_EQ(r.g3_sybs, "a");
    EXPECT_EQ(r.g4_y2, 180);
    EXPECT_EQ(r.curlevel, 1);
    EXPECT_EQ(r.lv2_time, 42u);
    EXPECT_EQ(storedInt(*g.store, "level_ok"), 1);
    EXPECT_EQ(static_cast<int>(g.audio.tracks.size()), tracksBefore) << "music untouched";
    EXPECT_NE(g.audio.playing(), nullptr);
    // Draws of 0 give 1; draws just under 1 give the top of the range.
    EXPECT_EQ((std::vector<int>{r.box_p1, r.box_p2, r.box_p3}), (std::vector<int>{1, 9, 5}));
    // These codes run up to 10, and the draw 0.99999 gives 9 + 1 = 10. Which of the three receives
    // that draw depends on the drawing order, so any one of them will do.
    EXPECT_EQ(r.bilu_p2 == 10 || r.bilu_p1 == 10 || r.bilu_p3 == 10, true);
}

TEST(Codes, DrawsStayInTheirRanges) {
    HeadlessGame g;
    MainGame& r = g.root();
    std::set<int> nine, ten;
    // 400 runs put 1600 draws into `nine` and 800 into `ten`. With even draws, the chance that an
    // expected value never turns up is negligible.
    for (int run = 0; run < 400; ++run) {
        r.init_v();
        for (int v : {r.box_p1, r.box_p4, r.eye_p2, r.g4guict_p3}) nine.insert(v);
        for (int v : {r.bilu_p1, r.bilu_p3}) ten.insert(v);
    }
    EXPECT_EQ(*nine.begin(), 1);
    EXPECT_EQ(*nine.rbegin(), 9);
    // Nine different whole numbers with lowest 1 and highest 9 means that every value between them
    // was drawn too.
    EXPECT_EQ(nine.size(), 9u);
    EXPECT_EQ(*ten.begin(), 1);
    EXPECT_EQ(*ten.rbegin(), 10);
}

TEST(Score, AwardFollowsTheSecondsSinceThePreviousPickup) {
    struct Case {
        double seconds;
        int award;
    };
    // The rows sit on both sides of each change of rule. Up to 15 whole seconds the award is 100 a
    // second, so 0.5 s gives 0. From 16 it is 1000 - 10 a second: 16 gives 840 and 180 gives -800.
    // From 181 it is 3000 - 10 a second: 400 gives -1000.
    for (const Case& c : std::vector<Case>{{0.5, 0},
                                           {1, 100},
                                           {15, 1500},
                                           {16, 840},
                                           {180, -800},
                                           {181, 3000 - 1810},
                                           {300, 0},
                                           {400, -1000}}) {
        HeadlessGame g;
        MainGame& r = g.root();
        // The first pickup only sets the moment the next one is measured from. The score is read
        // after it, so whatever it awarded stays out of the comparison.
        r.sendScore();
        int before = r.scr;
        g.advance(c.seconds * 1000);
        r.sendScore();
        EXPECT_EQ(r.addscr, c.award) << c.seconds << " s";
        // A negative award has to lower the score as well, so the change is compared with its
        // sign.
        EXPECT_EQ(r.scr - before, c.award);
    }
}

TEST(Score, ResultsShowMinutesAndSecondsWithATrailingSpace) {
    for (auto [total, text] : std::vector<std::pair<unsigned, std::string>>{
             {59, "0 m 59 s "}, {60, "1 m 0 s "}, {125, "2 m 5 s "}, {601, "10 m 1 s "}}) {
        HeadlessGame g;
        MainGame& r = g.root();
        r.lv1_time = 0;
        // One level carries the whole time, so `total` is the sum the results show: 125 seconds
        // are 2 × 60 + 5, "2 m 5 s ".
        r.lv3_time = total;
        r.scr = 1234;
        r.gotoAndStop(MainGame::kResultsFrame);
        EXPECT_EQ(g.find("usedtime")->text(), text);
        EXPECT_EQ(g.find("score")->text(), "1234");
    }
}

TEST(Messages, ShowForTheirFullLengthAndTheLatestReplacesTheShowingOne) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    MainGame& r = g.root();
    Clip& popup = *g.find("msgmc");
    Clip& text = *g.find("msgmc/msg/msgtxt");
    r.showmsg(Langs::text(16));
    EXPECT_TRUE(popup.visible());
    EXPECT_EQ(text.text(), Langs::text(16));
    // Lets the first message run for 30 frames. If the second one took over the popup without
    // restarting it, it would vanish 30 frames early and fail the count below.
    g.frames(30);
    g.alignToTick();
    r.showmsg(Langs::text(72));
    EXPECT_EQ(text.text(), Langs::text(72));
    EXPECT_EQ(popup.currentFrame(), 2) << "restarted";
    // Counted from the restart, the message is still up after 72 frames and gone after the 73rd.
    g.frames(72);
    EXPECT_TRUE(popup.visible());
    g.frames(1);
    EXPECT_FALSE(popup.visible());
    EXPECT_EQ(popup.currentFrame(), msgmc::kLastFrame);
    EXPECT_FALSE(popup.playing());
}

TEST(Messages, ThePopupKeepsClearOfTheClickAndOfTheDownArrow) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    Clip& popup = *g.find("msgmc");
    // A click low in the view (the stone on wall r1), then one high up (the menu button).
    for (const char* path : {"mg/r1stone", "mg/arrowdown", "menubtn"}) {
        // A path that cannot be clicked in this view is passed over, and its position checks are
        // not run.
        if (!g.click(path)) continue;
        // The click position is read before the message is shown, because the popup is placed in
        // relation to the latest click.
        Point at = g.stage->lastClickAt();
        g.root().showmsg(Langs::text(2));
        g.frames(10);
        Rect box = popup.stageBounds();
        EXPECT_FALSE(box.contains(at)) << path;
        // `y` grows downwards, so `y + h` is the lower edge of the popup.
        EXPECT_LE(box.y + box.h, 648) << "the popup ends above the down arrow";
        if (std::string(path) == "menubtn") g.click("menumc/btn_resume");
    }
}

// Reads each text word by word, carrying the previous word along. Whether a word needs a capital,
// and whether "a" may stand before it, both depend on the word before.
TEST(Messages, EveryTextIsTrimmedCapitalisedEndsWithOneMarkAndTakesTheRightArticle) {
    // Words that start with a vowel letter but sound a consonant, so "a" goes before them.
    const std::vector<std::string> consonantSound = {"one", "uni", "use", "usu", "eu"};
    auto isMark = [](char c) { return c == '.' || c == '!' || c == '?'; };
    // The cast matters: passing a negative `char` to `isspace` or `isupper` is undefined
    // behaviour, and bytes above 127 can be negative.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    auto upper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
    // Text numbers start at 1 and `kCount` is itself a valid number, hence the `<=`.
    for (int n = 1; n <= Langs::kCount; ++n) {
        const std::string t = Langs::text(n);
        if (t.empty()) continue;  // a free number
        SCOPED_TRACE(std::to_string(n) + ": \"" + t + "\"");
        EXPECT_FALSE(space(t.front()) || space(t.back())) << "no leading or trailing space";
        EXPECT_EQ(t.find("  "), std::string::npos) << "no double space";
        // The last character must be a mark and the one before it must not, so "Wait..." and
        // "What?!" both fail. The size check keeps a text of one character from being read before
        // its start.
        EXPECT_TRUE(isMark(t.back()) && !(t.size() > 1 && isMark(t[t.size() - 2])))
            << "ends with one . ! or ?";
        std::istringstream words(t);
        std::string previous = ".", word;  // as if after a sentence
        while (words >> word) {
            // Works in both directions: a small letter after a mark fails, and so does a capital
            // in mid-sentence. A new text with a name or "I" inside a sentence would fail here.
            EXPECT_EQ(upper(word.front()), isMark(previous.back()))
                << "a capital starts each sentence, and only a sentence: " << word;
            bool vowel = std::string("aeiouAEIOU").find(word.front()) != std::string::npos;
            bool exception = false;
            for (const std::string& start : consonantSound) exception |= word.starts_with(start);
            // "a unit" passes because "uni" is on the list, while "a apple" fails. Only "a" before
            // a vowel is tested; "an" before a consonant is not. A new text with another such word
            // needs its start added to the list.
            EXPECT_FALSE((previous == "a" || previous == "A") && vowel && !exception)
                << "\"" << previous << " " << word << "\"";
            previous = word;
        }
    }
}

TEST(Music, EachLevelLoopsItsTrackAndMuteResumesWhereItStopped) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    MainGame& r = g.root();
    ASSERT_NE(g.audio.playing(), nullptr);
    EXPECT_EQ(g.audio.playing()->name, "bgm1");
    EXPECT_EQ(g.audio.playing()->fromMs, 0);
    // The end of the track starts the next pass from the beginning.
    int first = r.channel;
    // The end of the track is delivered inside a stage event, the same way the tests deliver keys
    // and input holds.
    g.stage->runEvent([&] { g.audio.finish(first); });
    EXPECT_NE(r.channel, first);
    EXPECT_EQ(g.audio.tracks.back().name, "bgm1");
    EXPECT_EQ(g.audio.tracks.back().fromMs, 0);
    // A stale channel ending starts nothing.
    size_t count = g.audio.tracks.size();
    // Reports the end of the old channel a second time, when another one is already playing. If
    // the game acted on it, the same music would run twice at once.
    g.stage->runEvent([&] { g.audio.onEnd(first); });
    EXPECT_EQ(g.audio.tracks.size(), count);
    // Mute, then unmute: resume from the position at the moment of muting.
    g.audio.positions[r.channel] = 12345;
    ASSERT_TRUE(g.click("menubtn"));
    ASSERT_TRUE(g.click("menumc/mubtn"));
    EXPECT_EQ(g.audio.playing(), nullptr);
    EXPECT_EQ(g.find("menumc/mubtn")->currentFrame(), 2);
    EXPECT_FALSE(r.isplay);
    // Time passes while muted, and the resume position must still be the one from the moment of
    // muting.
    g.advance(3000);
    ASSERT_TRUE(g.click("menumc/mubtn"));
    ASSERT_NE(g.audio.playing(), nullptr);
    EXPECT_EQ(g.audio.playing()->name, "bgm1");
    EXPECT_EQ(g.audio.playing()->fromMs, 12345);
    EXPECT_EQ(g.find("menumc/mubtn")->currentFrame(), 1);
}

TEST(Music, MutedLevelStartsAreSilentAndUnmutePlaysTheNewTrackFromTheSavedPosition) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    MainGame& r = g.root();
    // The position is planted while bgm1 plays. It is saved at the mute and later applied to bgm2,
    // although that track has not been heard yet.
    g.audio.positions[r.channel] = 8000;
    r.toggleMute();
    r.levelExit(1);
    EXPECT_EQ(g.audio.playing(), nullptr) << "level 2 starts in silence";
    EXPECT_EQ(g.find("menumc/mubtn")->currentFrame(), 2);
    r.toggleMute();
    ASSERT_NE(g.audio.playing(), nullptr);
    EXPECT_EQ(g.audio.playing()->name, "bgm2");
    EXPECT_EQ(g.audio.playing()->fromMs, 8000);
    // Completing a level while its track plays starts the next one from its beginning.
    r.levelExit(2);
    EXPECT_EQ(g.audio.playing()->name, "bgm3");
    EXPECT_EQ(g.audio.playing()->fromMs, 0);
    int playing = 0;
    // Counts the tracks that were not stopped. Exactly one means that each level start ended the
    // music before it.
    for (auto& t : g.audio.tracks) playing += t.stopped ? 0 : 1;
    EXPECT_EQ(playing, 1);
}

TEST(Music, AfterPlayAgainTheTrackThatEndedStartsAgainUntilTheNextLevelStart) {
    for (int last : {2, 4}) {
        HeadlessGame g;
        ASSERT_TRUE(g.enterLevel(1));
        MainGame& r = g.root();
        // Exits lead from level to level without the level select: for 4, exits 1, 2 and 3 leave
        // the game in level 4 with that level's track playing.
        for (int level = 1; level < last; ++level) r.levelExit(level);
        r.gotoAndStop(MainGame::kResultsFrame);
        ASSERT_TRUE(g.click("playagain"));
        g.frames(2);
        ASSERT_EQ(r.currentFrame(), MainGame::kTitleFrame);
        // `frame_i` is back at 1 while the track expected below belongs to level 2 or 4, so the
        // repeat cannot be chosen from this number.
        EXPECT_EQ(r.frame_i, 1);
        std::string track = MainGame::trackName(last);
        // The second pass shows that a restarted track is itself followed by another, and not just
        // the first one.
        for (int pass = 0; pass < 2; ++pass) {
            g.advance(180000);  // the track runs to its end on the title screen
            int ended = r.channel;
            g.stage->runEvent([&] { g.audio.finish(ended); });
            ASSERT_NE(g.audio.playing(), nullptr);
            EXPECT_EQ(g.audio.playing()->name, track) << "pass " << pass;
            EXPECT_EQ(g.audio.playing()->fromMs, 0);
        }
        // The next level start is what changes the music.
        ASSERT_TRUE(g.enterLevel(1));
        EXPECT_EQ(g.audio.playing()->name, "bgm1");
        int ended = r.channel;
        g.stage->runEvent([&] { g.audio.finish(ended); });
        EXPECT_EQ(g.audio.playing()->name, "bgm1");
    }
}

TEST(Save, CompletedLevelsStayUnlockedAfterARestart) {
    auto store = std::make_shared<MemoryStore>();
    {
        HeadlessGame g(store);
        ASSERT_TRUE(g.enterLevel(1));
        g.root().levelExit(1);
    }
    // A restart reads only what reached the disk.
    auto restarted = std::make_shared<MemoryStore>();
    // Only the flushed values are carried over, so a level exit that set `level_ok` without
    // flushing it would leave level 2 locked here.
    restarted->values = store->flushed;
    HeadlessGame g(restarted);
    ASSERT_TRUE(g.click("startbtn"));
    EXPECT_EQ(lockFrames(g), (std::vector<int>{2, 2, 1, 1}));
}

TEST(Input, ClicksWhileInputIsBlockedDoNothing) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    g.stage->setInputBlocked(true);
    // The results of these clicks are ignored on purpose; what counts is that view, menu and
    // browser stay as they were.
    for (auto path : {"mg/arrowright", "menubtn", "mg/r1stone", "itemsbar/wklink"}) g.click(path);
    EXPECT_EQ(g.view(), "r1");
    EXPECT_FALSE(g.find("menumc")->visible());
    EXPECT_TRUE(g.browser.opened.empty());
    g.stage->setInputBlocked(false);
    ASSERT_TRUE(g.click("itemsbar/wklink"));
    // Exactly one address means that the blocked click on the same link was dropped, not kept and
    // delivered once input came back.
    EXPECT_EQ(g.browser.opened, (std::vector<std::string>{GameVars::wklink}));
}

// The first hold runs from 0 to 500 ms and the second from 300 to 800. Input is tested at 550,
// when only the first is over, and at 810, when both are.
TEST(Input, AHeldBackStretchEndsOnTimeAndOverlappingHoldsEndAtTheLast) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    g.stage->runEvent([&] { g.root().holdInput(500); });
    g.advance(300);
    g.stage->runEvent([&] { g.root().holdInput(500); });  // a second dial, 300 ms later
    g.advance(250);
    EXPECT_TRUE(g.stage->inputBlocked()) << "the first hold must not end the second";
    g.click("mg/arrowright");
    EXPECT_EQ(g.view(), "r1");
    g.advance(260);
    EXPECT_FALSE(g.stage->inputBlocked());
    EXPECT_TRUE(g.click("mg/arrowright"));
    EXPECT_EQ(g.view(), "r2");
}

TEST(Input, EscapeOpensTheMenuInALevelAndClosesItAgain) {
    HeadlessGame g;
    MainGame& r = g.root();
    // The key goes through a stage event, as real input would, so what it changes takes effect
    // before the next check.
    auto escape = [&] { g.stage->runEvent([&] { r.escapeKey(); }); };
    escape();
    EXPECT_EQ(r.currentFrame(), MainGame::kTitleFrame) << "nothing on the title";
    ASSERT_TRUE(g.enterLevel(1));
    Clip& menu = *g.find("menumc");
    escape();
    EXPECT_TRUE(menu.visible());
    escape();
    EXPECT_FALSE(menu.visible()) << "as Resume";
    ASSERT_TRUE(g.click("menubtn"));
    escape();
    EXPECT_FALSE(menu.visible());
    // Like a click, the key waits while input is held back.
    r.holdInput(500);
    escape();
    EXPECT_FALSE(menu.visible());
    g.advance(500);
    escape();
    EXPECT_TRUE(menu.visible());
    ASSERT_TRUE(g.click("menumc/loadbtn"));
    escape();
    EXPECT_EQ(r.currentFrame(), MainGame::kLevelSelectFrame);
}

TEST(Links, ALinkThatCannotBeOpenedSaysSoInTheGame) {
    struct Case {
        const char* where;  // the button's path
        bool inLevel;
        bool browserWorks;
        // Points into the shared settings, so each row can swap one address and put it back. The
        // pointers are taken before the game loads its links, so loading has to fill the same
        // object.
        std::string* setting;
        std::string address;
    };
    const std::string configured = "https://example.org/";
    for (const Case& c : std::vector<Case>{
             {"btnmore1", false, false, &linkSettings().morelink, configured},
             {"showddd", false, true, &linkSettings().dddlink, "javascript:alert(1)"},
             {"itemsbar/logourl", true, false, &linkSettings().homelink, configured},
             {"itemsbar/logourl", true, true, &linkSettings().homelink, "mailto:a@example.org"},
             {"itemsbar/logourl", true, true, &linkSettings().homelink, configured},
         }) {
        HeadlessGame g;  // loads the configured links
        std::string before = *c.setting;
        *c.setting = c.address;
        g.browser.works = c.browserWorks;
        if (c.inLevel) {
            ASSERT_TRUE(g.enterLevel(1));
        }
        ASSERT_TRUE(g.click(c.where)) << c.where;
        // A link fails either because the browser cannot open it or because its address is
        // refused. Only the last row, a web address with a working browser, expects no message.
        bool fails = !c.browserWorks || !isOpenableLink(c.address);
        EXPECT_EQ(g.find("msgmc")->visible(), fails) << c.where << " " << c.address;
        if (fails) {
            EXPECT_EQ(g.find("msgmc/msg/msgtxt")->text(), MainGame::kLinkFailedText);
        }
        EXPECT_EQ(g.root().currentFrame(),
                  c.inLevel ? MainGame::levelFrame(1) : MainGame::kTitleFrame)
            << "the game stays where it is";
        *c.setting = before;
    }
}

TEST(Links, OnlyWebAddressesAndShippedPagesAreOpened) {
    HeadlessGame g;  // loads the link settings
    // The scheme is matched in any letter case. File addresses pass only under `pagesUrl`, and a
    // space or line break spoils even a web address.
    for (auto [url, ok] :
         std::vector<std::pair<std::string, bool>>{{"https://example.org/page", true},
                                                   {"HTTP://example.org", true},
                                                   {"file:///usr/share/doc/index.html", false},
                                                   {linkSettings().pagesUrl + "about.html", true},
                                                   {"javascript:alert(1)", false},
                                                   {"mailto:someone@example.org", false},
                                                   {"ftp://example.org", false},
                                                   {"/etc/passwd", false},
                                                   {"https://example.org/a b", false},
                                                   {"https://example.org/\n--flag", false},
                                                   {"", false}}) {
        EXPECT_EQ(isOpenableLink(url), ok) << url;
    }
    g.root().openLink("javascript:alert(1)");
    // A refused address must not reach the browser at all, so the list of opened pages stays
    // empty.
    EXPECT_TRUE(g.browser.opened.empty());
    // Page paths in the settings become file addresses of pages that ship with the game.
    EXPECT_EQ(fileUrl("/a b/c#d.html"), "file:///a%20b/c%23d.html");
    for (auto* link :
         {&linkSettings().morelink, &linkSettings().homelink, &linkSettings().wklink}) {
        ASSERT_EQ(link->rfind("file://", 0), 0u) << *link;
        EXPECT_TRUE(std::filesystem::exists(link->substr(7))) << *link;
    }
}
