// The hints: the chambers' steps are the game's, the tests' plans only add their clicks; the
// hint button names a step that can be taken, and a player that only follows its third hints
// finishes every chamber from every state of the soft-lock hunt; a press changes nothing of
// the game but the count of hints used; and every hint text reads as the game's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <set>
#include <sstream>

#include "GameVars.h"
#include "HintTexts.h"
#include "ItemCatalogue.h"
#include "ItemMc.h"
#include "SceneBase.h"
#include "ScenesShown.h"
#include "hints/ChamberStep.h"
#include "hints/HintGiver.h"
#include "hints/PuzzleAnswers.h"
#include "softlock/HuntStates.h"
#include "softlock/InChild.h"
#include "softlock/Solver.h"

using namespace fc;

namespace {

const LevelPlan& planOf(int level) {
    for (const LevelPlan& p : levelPlans())
        if (p.level == level) return p;
    static const LevelPlan none;
    return none;
}

std::vector<std::string> namesOf(const std::vector<ChamberStep>& steps) {
    std::vector<std::string> names;
    for (auto& s : steps) names.push_back(s.name);
    return names;
}

std::string shownMessage(HeadlessGame& g) {
    Clip* popup = g.find("msgmc");
    Clip* field = g.find("msgmc/msg/msgtxt");
    return popup && field && popup->visible() ? field->text() : "";
}

// Everything a hint must leave as it was: the view, the selection, every item, the score and
// every puzzle field.
std::string fingerprint(HeadlessGame& g) {
    MainGame& r = g.root();
    std::ostringstream o;
    o << r.currentFrame() << " " << g.view() << " " << r.scr << " " << r.addscr << " "
      << r.scoreText << " " << r.curlevel << " " << r.lastTime << " " << r.startTime << ";";
    for (auto& c : kItemCatalogue)
        if (ItemMc* it = r.item(std::string(c.name)))
            o << c.name << it->finds << it->puton << it->curState << it->visible() << " ";
    for (int v :
         {r.arr_i1,     r.arr_i2,     r.arr_i3,     r.arr_i4,       r.g1r3gui_op, r.g1r4gui_op,
          r.scr_i1,     r.scr_i2,     r.scr_i3,     r.scr_i4,       r.stone_op,   r.hn_1,
          r.hn_2,       r.hn_3,       r.r3j_op,     r.handle_click, r.g2_r2top,   r.b1_i,
          r.b2_i,       r.b3_i,       r.b4_i,       r.b5_i,         r.sbox_lt,    r.box_t1,
          r.box_t2,     r.box_t3,     r.box_t4,     r.box_p1,       r.box_p2,     r.box_p3,
          r.box_p4,     r.g2r4box_op, r.bilu_c1,    r.bilu_c2,      r.bilu_c3,    r.bilu_p1,
          r.bilu_p2,    r.bilu_p3,    r.g2st_op,    r.g3_r1panop,   r.g3_btn_lt,  r.g3_shovelst,
          r.g3_zuop,    r.eye_p1,     r.eye_p2,     r.eye_p3,       r.g3_teng1,   r.g3_teng2,
          r.teng_i,     r.g4ct_1,     r.g4ct_2,     r.g4ct_3,       r.g4ct_4,     r.g4guict_p1,
          r.g4guict_p2, r.g4guict_p3, r.g4guict_p4, r.g4_r3ctop,    r.g4_r2guiop, r.g4mtk_click})
        o << v << ",";
    for (int v : r.r4g_b) o << v;
    for (double v : {r.g3_y1, r.g3_y2, r.g3_y3, r.g3_y4, r.g4_y1, r.g4_y2, r.g4_y3}) o << v << ",";
    o << r.g3_sybs << ";" << GameVars::selected_item;
    return o.str();
}

// What is wrong with the form of a hint text, or "".
std::string badText(const std::string& t) {
    if (t.empty()) return "empty";
    if (std::isspace((unsigned char)t.front()) || std::isspace((unsigned char)t.back()))
        return "not trimmed";
    if (t.find("  ") != std::string::npos) return "a double space";
    if (!std::isupper((unsigned char)t.front())) return "not capitalised";
    auto mark = [](char c) { return c == '.' || c == '!' || c == '?'; };
    if (!mark(t.back())) return "no final mark";
    if (t.size() > 1 && (mark(t[t.size() - 2]) || t[t.size() - 2] == ' '))
        return "more than one final mark";
    if (t.size() > 96) return "too long for two lines of the popup";
    return "";
}

// A player that only follows the hint button: it presses it three times, takes exactly the
// step whose third hint it read, by that step's clicks, and goes on until the chamber is left.
std::string followThirdHints(HeadlessGame& g, const LevelPlan& plan) {
    Solver s(g, plan);
    const std::vector<ChamberStep>& steps = chamberSteps(plan.level);
    int exitFrame = plan.level < 4 ? MainGame::levelFrame(plan.level + 1) : MainGame::kEndingFrame;
    for (std::size_t round = 0; round < 4 * steps.size(); ++round) {
        if (!s.settle()) return "cannot settle: " + s.failedAt;
        std::string shown;
        for (int press = 1; press <= 3; ++press) {
            if (!g.click("hintbtn"))
                return "the hint button cannot be pressed (" + s.describe() + ")";
            shown = shownMessage(g);
        }
        const HintText* hint = nullptr;
        for (const HintText& h : HintTexts::all())
            if (h.level == plan.level && shown == HintTexts::exactly(h, g.root())) hint = &h;
        if (!hint) return "the third press showed '" + shown + "', no step's third hint";
        if (std::string bad = badText(shown); !bad.empty()) return "'" + shown + "': " + bad;
        auto step = std::find_if(steps.begin(), steps.end(),
                                 [&](const ChamberStep& c) { return c.name == hint->step; });
        if (step == steps.end()) return "the hint names no step: " + std::string(hint->step);
        if (step->done(g.root()) || !step->ready(g.root()))
            return "the hinted step '" + step->name + "' cannot be taken now (" + s.describe() +
                   ")";
        const Step* clicks = plan.step(step->name);
        s.failedAt.clear();
        if (!clicks || !clicks->run(s))
            return "the hinted step '" + step->name + "' failed at " + s.failedAt;
        if (&*step == &steps.back()) {
            int at = g.root().currentFrame();
            if (at == exitFrame || (plan.level == 4 && at >= MainGame::kEndingFrame)) return "";
            return "the exit did not leave the chamber";
        }
    }
    return "the hints go round in circles (" + s.describe() + ")";
}

}  // namespace

TEST(ChamberSteps, EachPlanTakesTheGameStepsInTheGameOrder) {
    ASSERT_EQ(levelPlans().size(), 4u);
    for (int level = 1; level <= 4; ++level) {
        std::vector<std::string> planned;
        for (auto& s : planOf(level).steps) planned.push_back(s.name);
        EXPECT_EQ(planned, namesOf(chamberSteps(level))) << "chamber " << level;
    }
    EXPECT_TRUE(chamberSteps(0).empty());
    EXPECT_TRUE(chamberSteps(5).empty());
}

// Played fresh, each step happens where its data says (its wall and close-up are reached),
// leaves it done, and gives the item it names.
TEST(ChamberSteps, EachStepHappensWhereItsDataSaysAndGivesWhatItSays) {
    for (const LevelPlan& plan : levelPlans()) {
        HeadlessGame g;
        Solver s(g, plan);
        ASSERT_TRUE(s.settle());
        for (std::size_t n = 0; n + 1 < plan.steps.size(); ++n) {
            const ChamberStep* step = nullptr;
            std::string fault;
            ASSERT_TRUE(s.takeNextStep(fault, &step)) << fault;
            SCOPED_TRACE("chamber " + std::to_string(plan.level) + ", step " + step->name);
            auto reached = [&](const std::string& label) {
                return std::find(s.visited.begin(), s.visited.end(), label) != s.visited.end();
            };
            if (!step->wall.empty()) {
                EXPECT_TRUE(reached(step->wall));
            }
            if (!step->closeUp.empty()) {
                EXPECT_TRUE(reached(step->closeUp));
            }
            EXPECT_TRUE(step->done(g.root()));
            if (itemLevel(step->gives) != 0) {
                EXPECT_TRUE(g.root().found(step->gives));
            }
        }
    }
}

TEST(Hints, FollowingOnlyTheThirdHintFinishesEveryChamberFromTheHuntsStates) {
    HuntSize size = HuntSize::fromEnvironment();
    for (const LevelPlan& plan : levelPlans()) {
        int faults = 0;
        std::string fault = huntStates(plan, size, [&](HeadlessGame& g, int seed, int state) {
            std::string fault = inChild([&] { return followThirdHints(g, plan); });
            faults += !fault.empty();
            EXPECT_EQ(fault, "") << "chamber " << plan.level << ", seed " << seed << ", state "
                                 << state;
        });
        ASSERT_EQ(fault, "");
        std::printf("hint hunt, level %d: %d seeds x %d states, %d faults\n", plan.level,
                    size.seeds, size.states, faults);
    }
}

TEST(Hints, FollowingOnlyTheThirdHintFinishesAFreshChamber) {
    for (const LevelPlan& plan : levelPlans()) {
        HeadlessGame g;
        EXPECT_EQ(followThirdHints(g, plan), "") << "chamber " << plan.level;
        // Three presses for each step, the exit's included.
        EXPECT_EQ(g.root().hintsUsed, 3 * int(plan.steps.size())) << "chamber " << plan.level;
    }
}

// At every step of each chamber, pressing the hint button four times changes nothing but the
// count of hints used, and each press is counted.
TEST(Hints, APressChangesNoPuzzleFieldNoItemAndNoScore) {
    for (const LevelPlan& plan : levelPlans()) {
        HeadlessGame g;
        Solver s(g, plan);
        for (std::size_t n = 0; n + 1 < plan.steps.size(); ++n) {
            ASSERT_TRUE(s.settle());
            std::string before = fingerprint(g);
            int used = g.root().hintsUsed;
            for (int press = 1; press <= 4; ++press) ASSERT_TRUE(g.click("hintbtn"));
            EXPECT_EQ(fingerprint(g), before) << "chamber " << plan.level << ", round " << n;
            EXPECT_EQ(g.root().hintsUsed, used + 4);
            std::string fault;
            ASSERT_TRUE(s.takeNextStep(fault)) << fault;
        }
    }
}

TEST(Hints, EachPressGivesOneMoreDetailAndANewStepStartsAgain) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    const ChamberStep& step = *nextStep(g.root(), 1);
    const HintText& first = *HintTexts::of(1, step.name);
    HintGiver giver;
    struct Case {
        const char* what;
        const char* expected;
        int detail;
    };
    const Case presses[] = {{"where", first.where, 1},
                            {"what", first.what, 2},
                            {"exactly", first.exactly, 3},
                            {"exactly again", first.exactly, 3}};
    for (const Case& c : presses) {
        EXPECT_EQ(giver.press(g.root(), 1), c.expected) << c.what;
        EXPECT_EQ(giver.detail(), c.detail) << c.what;
    }
    g.give(step.gives);  // the first step done: the next one starts from where to look
    const HintText& second = *HintTexts::of(1, nextStep(g.root(), 1)->name);
    EXPECT_NE(&second, &first);
    EXPECT_EQ(giver.press(g.root(), 1), second.where);
    EXPECT_EQ(giver.detail(), 1);
    // Outside a chamber there is nothing to hint at.
    EXPECT_EQ(giver.press(g.root(), 0), "");
}

TEST(Hints, OnlyPressesThatShowAHintAreCountedAndTheResultsSayHowMany) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    g.frames(61);
    for (int press = 0; press < 2; ++press) ASSERT_TRUE(g.click("hintbtn"));
    EXPECT_EQ(g.root().hintsUsed, 2);
    EXPECT_EQ(shownMessage(g), HintTexts::of(1, nextStep(g.root(), 1)->name)->what);
    // With the menu open the button is covered: the press reaches the menu, not the hint.
    ASSERT_TRUE(g.click("menubtn"));
    EXPECT_FALSE(g.click("hintbtn"));
    EXPECT_EQ(g.root().hintsUsed, 2);
    struct Case {
        int used;
        const char* line;
    };
    for (const Case& c :
         {Case{0, "No hints used."}, Case{1, "1 hint used."}, Case{12, "12 hints used."}})
        EXPECT_EQ(HintTexts::usedLine(c.used), c.line);
    g.root().gotoAndStop(MainGame::kResultsFrame);
    EXPECT_EQ(g.find("hintsused")->text(), "2 hints used.");
    // A new run counts from nothing.
    ASSERT_TRUE(g.click("playagain"));
    g.frames(2);
    EXPECT_EQ(g.root().hintsUsed, 0);
}

TEST(HintTexts, EveryStepHasThreeHintsThatReadAsTheGamesOwn) {
    std::size_t hinted = 0;
    for (int level = 1; level <= 4; ++level)
        for (const ChamberStep& step : chamberSteps(level)) {
            const HintText* h = HintTexts::of(level, step.name);
            ASSERT_NE(h, nullptr) << "chamber " << level << ", step " << step.name;
            ++hinted;
            for (const char* t : {h->where, h->what, h->exactly})
                EXPECT_EQ(badText(t), "") << "chamber " << level << ", " << step.name << ": " << t;
            if (step.drawnCode) {
                EXPECT_EQ(std::string(h->exactly).find_first_of("0123456789"), std::string::npos)
                    << "a drawn code in chamber " << level << ", " << step.name;
            }
        }
    // A hint that follows the puzzle's state says at the start what its table says.
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    for (const HintText& h : HintTexts::all())
        if (h.exactlyNow) {
            EXPECT_EQ(h.exactlyNow(g.root()), h.exactly) << h.step;
        }
    // No hint for a step that is not there, and no two steps of a chamber share a hint.
    EXPECT_EQ(HintTexts::all().size(), hinted);
    for (const HintText& a : HintTexts::all())
        for (const HintText& b : HintTexts::all())
            if (&a != &b && a.level == b.level) {
                EXPECT_STRNE(a.where, b.where) << a.step << " and " << b.step;
                EXPECT_STRNE(a.what, b.what) << a.step << " and " << b.step;
                EXPECT_STRNE(a.exactly, b.exactly) << a.step << " and " << b.step;
            }
}

// A hint stays in full view three seconds longer than a message; a message shown after it is
// not held.
TEST(Hints, AHintStaysInViewLongerThanAMessage) {
    struct Case {
        const char* what;
        bool hint;          // the hint button pressed first
        bool messageAfter;  // then a plain message, half a second later
        double shownAtMs, goneAtMs;
    };
    const Case cases[] = {
        {"a message", false, true, 2900, 3300},
        {"a hint", true, false, 5900, 6300},
        {"a message after a hint", true, true, 2900, 3300},
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        ASSERT_TRUE(g.enterLevel(1));
        g.frames(61);
        g.alignToTick();
        if (c.hint) {
            ASSERT_TRUE(g.click("hintbtn"));
        }
        if (c.messageAfter) {
            if (c.hint) g.advance(500);
            g.stage->runEvent([&] { g.root().showmsg("A message."); });
        }
        g.advance(c.shownAtMs);
        EXPECT_TRUE(g.find("msgmc")->visible()) << c.what;
        g.advance(c.goneAtMs - c.shownAtMs);
        EXPECT_FALSE(g.find("msgmc")->visible()) << c.what;
    }
}

// The third hint of a turning puzzle counts the clicks from where the puzzle stands now.
TEST(Hints, ATurningPuzzlesThirdHintCountsFromItsState) {
    struct Case {
        const char* what;
        std::function<void(MainGame&)> turn;
        std::string (*hint)(const MainGame&);
        const char* expected;
    };
    const Case cases[] = {
        {"stone dials, the first at its place", [](MainGame& r) { r.scr_i1 = 6; }, stoneDialsHint,
         "Set the cross, then click the dials from the left this often: 0, 1, 2 and 4."},
        {"stone dials, one past its place", [](MainGame& r) { r.scr_i2 = 3; }, stoneDialsHint,
         "Set the cross, then click the dials from the left this often: 5, 5, 2 and 4."},
        {"sliders turned", [](MainGame& r) { r.hn_1 = 2, r.hn_3 = 1; }, slidersHint,
         "Fit the slider, then click the sliders from the left this often: 0, 3 and 3."},
        {"arrows at the solution",
         [](MainGame& r) { r.arr_i1 = 3, r.arr_i2 = 4, r.arr_i3 = 1, r.arr_i4 = 2; }, arrowsHint,
         "Open the top, click the arrows from the left this often: 0, 0, 0 and 0; take the "
         "boards."},
        {"plate dials all up", [](MainGame& r) { r.g3_y1 = r.g3_y2 = r.g3_y3 = r.g3_y4 = 0; },
         plateDialsHint,
         "Click the dials this often: top left 0, top right 0, bottom left 0, bottom right 0."},
        {"plate dial 1 a quarter on",
         [](MainGame& r) { r.g3_y1 = 90, r.g3_y2 = r.g3_y3 = r.g3_y4 = 0; }, plateDialsHint,
         "Click the dials this often: top left 3, top right 0, bottom left 3, bottom right 0."},
        {"cabinet top after one click of the middle dial",
         [](MainGame& r) { r.g4_y1 = 90, r.g4_y2 = 270, r.g4_y3 = 180; }, cabinetTopHint,
         "Fit the knob, click the dials from the left this often: 1, 1 and 3; take the pick."},
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        ASSERT_TRUE(g.enterLevel(1));
        c.turn(g.root());
        EXPECT_EQ(c.hint(g.root()), c.expected) << c.what;
    }
}

// The hint button sits in a corner of the view where nothing else takes clicks: in no view of
// any chamber does it cover a hotspot, an item or a control.
TEST(Hints, TheButtonCoversNothingThatTakesClicksInAnyView) {
    for (int level = 1; level <= 4; ++level) {
        HeadlessGame g;
        g.store->values["level_ok"] = std::int64_t{4};
        ASSERT_TRUE(g.enterLevel(level));
        Clip* button = g.find("hintbtn");
        ASSERT_NE(button, nullptr);
        Rect at = button->stageBounds();
        const Symbol* scene = g.stage->content().symbol(sceneSymbolOf(level));
        ASSERT_NE(scene, nullptr);
        for (auto& [label, frame] : scene->labels) {
            g.stage->runEvent([&] { g.find(g.scene())->as<SceneBase>()->show(label); });
            button->setVisible(false);
            std::set<std::string> under;
            for (double x = at.x; x <= at.x + at.w; x += at.w / 8)
                for (double y = at.y; y <= at.y + at.h; y += at.h / 8)
                    if (Clip* c = g.stage->clickTargetAt({x, y})) under.insert(c->name());
            button->setVisible(true);
            EXPECT_TRUE(under.empty())
                << "chamber " << level << ", view " << label << ": " << *under.begin();
        }
    }
}

// A hint never sends the player to a puzzle whose clue is still locked away: chamber I's
// button pattern is charted inside the iron box, so the buttons wait until it is open.
TEST(Hints, NoHintLeadsToAPuzzleWhoseClueIsStillShut) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    auto nextName = [&] { return std::string(nextStep(g.root(), 1)->name); };
    EXPECT_NE(nextName(), "buttons");
    for (const char* item : {"g1_key1", "g1_salun", "g1_stick"}) g.give(item);
    g.root().consume_item("g1_salun");
    EXPECT_EQ(nextName(), "box");
    g.give("g1_bangtou");
    EXPECT_EQ(nextName(), "buttons");
}
