// The wordless no: with an item selected, a click on a place that takes no item, or another
// one, where the rules say nothing, shakes the selected item and plays the thud; it never
// changes a state. Refusal messages, navigation and pickups stay as they were.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ChamberFixture.h"
#include "ItemCatalogue.h"
#include "ItemMc.h"
#include "Langs.h"
#include "LevelView.h"
#include "WordlessNo.h"

using namespace fc;

namespace {

// Everything a click could change: every clip's frame, look and place, the items' flags, the
// puzzle fields, the score and the store.
std::string stateOf(HeadlessGame& g) {
    std::ostringstream out;
    std::function<void(const Clip&, const std::string&)> walk = [&](const Clip& c,
                                                                    const std::string& path) {
        out << path << " f" << c.currentFrame() << " v" << c.visible() << " " << c.x() << ","
            << c.y() << " r" << c.rotation() << " a" << c.alpha() << " '" << c.text() << "'";
        if (auto* it = dynamic_cast<const ItemMc*>(&c))
            out << " item " << it->curState << it->finds << it->puton << it->itembar_i;
        out << "\n";
        for (auto& child : c.children()) walk(*child, path + "/" + child->name());
    };
    walk(*g.stage->root(), "");
    MainGame& r = g.root();
    out << "scr " << r.scr << " slots";
    for (int s : r.myArray) out << s;
    out << " l1 " << r.arr_i1 << r.arr_i2 << r.arr_i3 << r.arr_i4 << r.g1r3gui_op << r.g1r4gui_op
        << r.scr_i1 << r.scr_i2 << r.scr_i3 << r.scr_i4 << r.stone_op << r.hn_1 << r.hn_2 << r.hn_3
        << r.r3j_op << r.handle_click;
    for (int b : r.r4g_b) out << b;
    for (auto& [key, value] : g.store->values)
        out << "\n"
            << key << "="
            << (std::holds_alternative<std::string>(value)
                    ? std::get<std::string>(value)
                    : std::to_string(std::get<std::int64_t>(value)));
    return out.str();
}

int thuds(HeadlessGame& g) {
    int n = 0;
    for (auto& e : g.audio.effects) n += e == WordlessNo::kSound;
    return n;
}

// A point of the view's own pictures where a click reaches nothing.
std::optional<Point> bareWall(HeadlessGame& g) {
    Clip* scene = LevelView::scene(*g.stage);
    for (double y = 100; y < 600; y += 10)
        for (double x = 100; x < 1100; x += 10) {
            Point p{x, y};
            Clip* leaf = g.stage->leafAt(p);
            if (!g.stage->clickTargetAt(p) && leaf && LevelView::within(leaf, *scene)) return p;
        }
    return std::nullopt;
}

void clickAt(HeadlessGame& g, Point p) {
    g.stage->pointerDown(p);
    g.stage->pointerUp(p);
}

struct NoCase {
    const char* what;
    const char* view;      // the view the click is made in
    const char* selected;  // the item selected, "" for none
    // The click; false when it cannot be made.
    std::function<bool(InChamber&)> click;
    bool no;         // the wordless no answers
    int message;     // the message the rules show, 0: none
    bool stateKept;  // nothing else changes (true wherever the no answers)
    std::function<void(InChamber&)> before = nullptr;  // the game before the view is shown
};

bool clickPath(InChamber& c, const std::string& path) {
    return c.g.click(c.mg + "/" + path);
}

}  // namespace

TEST(WordlessNo, AnswersExactlyWhereTheRulesSayNothingToTheSelectedItem) {
    const std::vector<NoCase> cases = {
        {"a place that takes another item, no message", "r1frame", "g1_key1",
         [](InChamber& c) { return clickPath(c, "g1r1frame/area1"); }, true, 0, true},
        {"a place whose code refuses another item itself (the shield)", "r2dun", "g1_key1",
         [](InChamber& c) { return clickPath(c, "g1r2dun/dun"); }, true, 0, true},
        {"the same place with its own item", "r1frame", "g1_arrow",
         [](InChamber& c) { return clickPath(c, "g1r1frame/area1"); }, false, 13, false},
        {"the same place with nothing selected", "r1frame", "",
         [](InChamber& c) { return clickPath(c, "g1r1frame/area1"); }, false, 0, true},
        {"a spot whose handler has nothing to do yet (the wrench before the sheet)", "r2metal",
         "g1_key1", [](InChamber& c) { return clickPath(c, "g1r2metal/handle"); }, true, 0, true,
         [](InChamber& c) { c.usedUp("g1_handle"); }},
        {"a place with a refusal message, another item", "r1stone", "g1_key1",
         [](InChamber& c) { return clickPath(c, "g1r1stone/sz/area1"); }, false, 16, false},
        {"a place with a refusal message, nothing selected", "r1stone", "",
         [](InChamber& c) { return clickPath(c, "g1r1stone/sz/area1"); }, false, 16, false},
        {"the bare wall, an item selected", "r1", "g1_key1",
         [](InChamber& c) {
             auto p = bareWall(c.g);
             if (p) clickAt(c.g, *p);
             return p.has_value();
         },
         true, 0, true},
        {"the bare wall, nothing selected", "r1", "",
         [](InChamber& c) {
             auto p = bareWall(c.g);
             if (p) clickAt(c.g, *p);
             return p.has_value();
         },
         false, 0, true},
        {"a hotspot that opens a close-up, an item selected", "r1", "g1_key1",
         [](InChamber& c) { return clickPath(c, "r1stone") && c.g.view() == "r1stone"; }, false, 0,
         false},
        {"an arrow, an item selected", "r1", "g1_key1",
         [](InChamber& c) { return clickPath(c, "arrowright") && c.g.view() == "r2"; }, false, 0,
         false},
        {"an item lying there, another item selected", "r2top2", "g1_key1",
         [](InChamber& c) {
             return clickPath(c, "g1r2top2/g1_bricks") && c.r().found("g1_bricks");
         },
         false, pickupLang("g1_bricks"), false},
        {"the side panel beside the bar, an item selected", "r1", "g1_key1",
         [](InChamber& c) {
             clickAt(c.g, {1270, 300});
             return true;
         },
         false, 0, true},
        {"the menu's backdrop over the view, an item selected", "r1", "g1_key1",
         [](InChamber& c) {
             if (!c.g.click("menubtn")) return false;
             clickAt(c.g, {200, 600});
             return c.g.find("menumc")->visible();
         },
         false, 0, false},
    };
    for (const NoCase& k : cases) {
        SCOPED_TRACE(k.what);
        InChamber c(1);
        c.g.frames(61);
        for (const char* item : {"g1_key1", "g1_arrow"}) c.give(item);
        if (k.before) k.before(c);
        c.g.stage->runEvent([&] { c.scene().show(k.view); });
        if (*k.selected) c.select(k.selected);
        c.g.advance(4000);  // every message has gone
        c.clearMessage();
        std::string before = stateOf(c.g);
        int thudsBefore = thuds(c.g);
        ASSERT_TRUE(k.click(c)) << "the click could not be made";
        auto* no = WordlessNo::of(*c.g.stage);
        ASSERT_NE(no, nullptr);
        EXPECT_EQ(no->shaking(), k.no);
        EXPECT_EQ(thuds(c.g) - thudsBefore, k.no ? 1 : 0);
        EXPECT_EQ(c.message(), k.message ? Langs::text(k.message) : "");
        c.g.advance(WordlessNo::kShakeMs + 50);
        EXPECT_FALSE(no->shaking());
        if (k.stateKept) {
            c.clearMessage();
            EXPECT_EQ(stateOf(c.g), before);
        }
    }
}

TEST(WordlessNo, TheItemShakesInsideItsSlotAndComesBack) {
    InChamber c(1);
    c.g.frames(61);
    c.give("g1_key1");
    c.g.stage->runEvent([&] { c.scene().show("r1frame"); });
    c.select("g1_key1");
    ItemMc& key = *c.r().item("g1_key1");
    Clip& picture = *key.children().front();
    double itemX = key.x(), itemY = key.y(), home = picture.x();
    ASSERT_TRUE(c.g.click("mg/g1r1frame/area1"));
    double widest = 0;
    for (int t = 0; t < WordlessNo::kShakeMs; t += 10) {
        c.g.advance(10);
        widest = std::max(widest, std::abs(picture.x() - home));
        EXPECT_EQ(key.x(), itemX) << "the item keeps its slot";
        EXPECT_EQ(key.y(), itemY);
    }
    EXPECT_GT(widest, WordlessNo::kShakeUnits / 3) << "the shake is seen";
    EXPECT_LE(widest, WordlessNo::kShakeUnits);
    c.g.advance(50);
    EXPECT_EQ(picture.x(), home);
    EXPECT_TRUE(c.r().isSelected("g1_key1")) << "the item stays selected";

    // A second no in the middle of the first runs on from where the picture is, and still
    // ends at home; another item's no brings the first one home at once.
    c.give("g1_arrow");
    ASSERT_TRUE(c.g.click("mg/g1r1frame/area1"));
    c.g.advance(100);
    ASSERT_TRUE(c.g.click("mg/g1r1frame/area1"));
    c.g.advance(100);
    ASSERT_TRUE(c.g.click("itemsbar/g1_arrow"));  // the arrow is this place's item: deselect it
    ASSERT_TRUE(c.g.click("itemsbar/g1_key1"));
    c.g.advance(WordlessNo::kShakeMs + 50);
    EXPECT_EQ(picture.x(), home);

    // Leaving the chamber in the middle of a shake: the item's pictures still come home.
    ASSERT_TRUE(c.g.click("mg/g1r1frame/area1"));
    c.g.advance(60);
    ASSERT_TRUE(c.g.click("menubtn"));
    ASSERT_TRUE(c.g.click("menumc/loadbtn"));
    ASSERT_EQ(WordlessNo::of(*c.g.stage), nullptr) << "the level has gone";
    c.g.advance(WordlessNo::kShakeMs);
    EXPECT_EQ(picture.x(), home);
}

TEST(WordlessNo, TheThudIsSilentWhileTheMusicIsOff) {
    InChamber c(1);
    c.g.frames(61);
    c.give("g1_key1");
    c.g.stage->runEvent([&] { c.scene().show("r1frame"); });
    c.select("g1_key1");
    c.g.stage->runEvent([&] { c.r().toggleMute(); });
    ASSERT_EQ(c.r().mute_i, 2);
    ASSERT_TRUE(c.g.click("mg/g1r1frame/area1"));
    EXPECT_TRUE(WordlessNo::of(*c.g.stage)->shaking()) << "the shake still says no";
    EXPECT_EQ(thuds(c.g), 0);
    c.g.advance(WordlessNo::kShakeMs + 50);
    c.g.stage->runEvent([&] { c.r().toggleMute(); });
    ASSERT_TRUE(c.g.click("mg/g1r1frame/area1"));
    EXPECT_EQ(thuds(c.g), 1);
}
