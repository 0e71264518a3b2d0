// The item bar, the pickup flight, using items up, and the viewer with its combinations.
#include <gtest/gtest.h>

#include <map>

#include "GameVars.h"
#include "HeadlessGame.h"
#include "ItemCatalogue.h"
#include "ItemsBar.h"
#include "Langs.h"
#include "Viewmc.h"

using namespace fc;

namespace {

// A game in level 1 with helpers to lay items in the view and pick them up.
struct InLevel1 {
    HeadlessGame g;
    explicit InLevel1(std::shared_ptr<MemoryStore> store = nullptr) : g(std::move(store)) {
        g.enterLevel(1);
    }
    MainGame& r() { return g.root(); }
    ItemsBar& bar() { return *r().itemsbar(); }
    ItemMc& item(const std::string& n) { return *r().item(n); }

    // Puts a clip standing for `name` into the current view and picks it up.
    Clip& lay(const std::string& name, double x = 300, double y = 300) {
        auto clip = g.stage->create("item_" + name);
        clip->setName(name);
        clip->setPosition(x, y);
        g.find(g.scene())->addChild(clip);
        return *clip;
    }
    void pick(const std::string& name) {
        EXPECT_TRUE(r().pickUp(lay(name))) << name;
        g.advance(300);
    }
    std::string text() { return g.find("msgmc/msg/msgtxt")->text(); }
    std::optional<StoreValue> flushed(const std::string& key) {
        auto it = g.store->flushed.find(key);
        if (it == g.store->flushed.end()) return std::nullopt;
        return it->second;
    }
    bool shown(const std::string& path) { return g.find(path)->visible(); }
};

struct Inventory : InLevel1, ::testing::Test {};

}  // namespace

TEST_F(Inventory, TheBarHoldsEveryItemHiddenAndNothingSelectedAtTheStart) {
    for (auto& c : kItemCatalogue) {
        ItemMc* it = r().item(std::string(c.name));
        ASSERT_NE(it, nullptr) << c.name;
        EXPECT_FALSE(it->visible());
        EXPECT_EQ(it->finds, 0);
        EXPECT_FALSE(it->puton);
        EXPECT_EQ(it->currentFrame(), 1);
    }
    EXPECT_FALSE(shown("itemsbar/selframe"));
    EXPECT_FALSE(shown("itemsbar/zoomin"));
    EXPECT_FALSE(shown("viewmc"));
}

TEST_F(Inventory, APickupFliesToTheLowestFreeSlotWithInputBlockedForItsLength) {
    r().myArray[0] = 1;
    r().myArray[2] = 1;
    int flushes = g.store->flushes;
    Clip& lying = lay("g1_arrow");
    auto keep = lying.shared_from_this();  // to look at it after the flight frees it
    ASSERT_TRUE(r().pickUp(lying));
    EXPECT_EQ(text(), Langs::text(12));
    EXPECT_EQ(g.audio.effects, (std::vector<std::string>{"getitem"}));
    ItemMc& arrow = item("g1_arrow");
    EXPECT_EQ(arrow.finds, 1);
    EXPECT_EQ(arrow.itembar_i, 2);
    EXPECT_DOUBLE_EQ(arrow.y(), 96);
    EXPECT_EQ(r().myArray[1], 1);
    EXPECT_EQ(flushed("g1_arrow_i"), StoreValue(std::int64_t{2}));
    EXPECT_FALSE(flushed("g1_arrow_finds"));
    EXPECT_EQ(lying.parent(), &r()) << "flies over everything on the root";
    EXPECT_FALSE(arrow.visible());
    // Nothing takes a click during the flight.
    g.advance(150);
    for (auto path : {"mg/arrowright", "menubtn", "mg/r1stone", "itemsbar/wklink"}) g.click(path);
    EXPECT_EQ(g.view(), "r1");
    EXPECT_FALSE(shown("menumc"));
    EXPECT_TRUE(g.browser.opened.empty());
    EXPECT_TRUE(g.stage->inputBlocked());
    g.advance(149);
    EXPECT_TRUE(g.stage->inputBlocked());
    g.advance(1);
    EXPECT_FALSE(g.stage->inputBlocked());
    EXPECT_TRUE(arrow.visible());
    EXPECT_TRUE(lying.removed());
    EXPECT_EQ(flushed("g1_arrow_finds"), StoreValue(std::int64_t{1}));
    EXPECT_GT(g.store->flushes, flushes + 1);
    EXPECT_EQ(arrow.curState, 0) << "a new item arrives unselected";
    ASSERT_TRUE(g.click("mg/arrowright"));
    // The pickup sound has a channel of its own: muting right after still stops the music.
    r().toggleMute();
    EXPECT_EQ(g.audio.playing(), nullptr);
}

TEST_F(Inventory, SlotsAreReusedLowestFirstAndItemsNeverMove) {
    for (auto n : {"g1_key1", "g1_salun", "g1_stick"}) pick(n);
    EXPECT_EQ(item("g1_salun").itembar_i, 2);
    r().consume_item("g1_key1");
    pick("g1_arrow");
    EXPECT_EQ(item("g1_arrow").itembar_i, 1);
    EXPECT_DOUBLE_EQ(item("g1_salun").y(), 96);
    EXPECT_DOUBLE_EQ(item("g1_stick").y(), 192);
    EXPECT_EQ(r().myArray, (std::array<int, 12>{1, 1, 1}));
}

TEST_F(Inventory, SelectionFollowsTheClicksAndHiddenItemsTakeNone) {
    pick("g1_key1");
    pick("g1_salun");
    ASSERT_TRUE(g.click("itemsbar/g1_key1"));
    EXPECT_EQ(item("g1_key1").curState, 1);
    EXPECT_EQ(GameVars::selected_item, "g1_key1");
    EXPECT_TRUE(shown("itemsbar/selframe"));
    // A click on another item moves the frame and the zoom button to it in one step.
    ASSERT_TRUE(g.click("itemsbar/g1_salun"));
    EXPECT_EQ(item("g1_key1").curState, 0);
    EXPECT_EQ(item("g1_salun").curState, 1);
    EXPECT_EQ(bar().last_item, &item("g1_salun"));
    EXPECT_DOUBLE_EQ(g.find("itemsbar/selframe")->y(), 96);
    EXPECT_DOUBLE_EQ(g.find("itemsbar/zoomin")->x(), 5);
    EXPECT_DOUBLE_EQ(g.find("itemsbar/zoomin")->y(), 96 + 62);
    // The same item again deselects it; the name stays behind but the zoom button is gone.
    g.advance(600);
    ASSERT_TRUE(g.click("itemsbar/g1_salun"));
    EXPECT_EQ(item("g1_salun").curState, 0);
    EXPECT_FALSE(shown("itemsbar/selframe"));
    EXPECT_FALSE(shown("itemsbar/zoomin"));
    EXPECT_FALSE(g.clickable("itemsbar/zoomin"));
    EXPECT_EQ(GameVars::selected_item, "g1_salun");
    EXPECT_FALSE(g.clickable("itemsbar/g1_stick")) << "not found yet: hidden, no clicks";
}

TEST_F(Inventory, UsingUpAnItemHidesItFreesItsSlotAndClearsTheSelection) {
    pick("g1_key1");
    pick("g1_salun");
    ASSERT_TRUE(g.click("itemsbar/g1_salun"));
    ASSERT_TRUE(r().isSelected("g1_salun"));
    EXPECT_FALSE(r().isSelected("g1_key1"));
    r().consume_item("g1_salun");
    ItemMc& wheel = item("g1_salun");
    EXPECT_TRUE(wheel.puton);
    EXPECT_FALSE(wheel.visible());
    EXPECT_EQ(wheel.curState, 0);
    EXPECT_EQ(wheel.finds, 1);
    EXPECT_EQ(wheel.itembar_i, 2);
    EXPECT_EQ(r().myArray[1], 0);
    EXPECT_FALSE(shown("itemsbar/selframe"));
    EXPECT_FALSE(shown("itemsbar/zoomin"));
    // The next click on another item selects it at once.
    ASSERT_TRUE(g.click("itemsbar/g1_key1"));
    EXPECT_TRUE(r().isSelected("g1_key1"));
    // Using an item up twice never frees a slot that another item holds now.
    pick("g1_stick");
    EXPECT_EQ(item("g1_stick").itembar_i, 2);
    r().consume_item("g1_salun");
    EXPECT_EQ(r().myArray[1], 1);
}

TEST_F(Inventory, AFullBarRefusesAPickupAndLosesNothing) {
    std::vector<std::string> twelve;
    for (size_t i = 0; i < 12; ++i) twelve.push_back(std::string(kItemCatalogue[i].name));
    for (auto& n : twelve) pick(n);
    EXPECT_FALSE(r().hasFreeSlot());
    int score = r().scr;
    Clip& extra = lay("g1_doorkey");
    EXPECT_FALSE(r().pickUp(extra));
    EXPECT_EQ(item("g1_doorkey").finds, 0);
    EXPECT_EQ(extra.parent(), g.find("mg")) << "it stays where it lies";
    EXPECT_EQ(r().scr, score);
    EXPECT_FALSE(g.stage->inputBlocked());
    std::set<int> slots;
    for (auto& n : twelve) slots.insert(item(n).itembar_i);
    EXPECT_EQ(slots.size(), 12u);
    // Once a slot is free again, the same clip can be taken.
    r().consume_item(twelve[4]);
    EXPECT_TRUE(r().pickUp(extra));
    EXPECT_EQ(item("g1_doorkey").itembar_i, 5);
}

TEST_F(Inventory, ItemsHeldWhenLeavingALevelKeepTheirSlotsInTheNextOne) {
    pick("g1_key1");
    pick("g1_salun");
    ASSERT_TRUE(g.enterLevel(1));
    EXPECT_EQ(r().myArray[0], 1);
    EXPECT_EQ(r().myArray[1], 1);
    EXPECT_TRUE(item("g1_key1").visible());
    pick("g1_stick");
    EXPECT_EQ(item("g1_stick").itembar_i, 3) << "never on top of an item already there";
}

TEST(ItemsOfALevel, ALevelStartShowsOnlyItsOwnHeldItemsEachInASlotOfItsOwn) {
    auto store = std::make_shared<MemoryStore>();
    store->values["level_ok"] = std::int64_t{3};
    InLevel1 p(store);
    // What the bar shows: every held item of this level in a slot of its own, nothing else.
    auto expectBar = [&p](std::map<std::string, int> shown) {
        std::array<int, 12> taken{};
        for (auto& c : p.bar().children()) {
            auto* it = dynamic_cast<ItemMc*>(c.get());
            if (!it) continue;
            auto want = shown.find(it->name());
            EXPECT_EQ(it->visible(), want != shown.end()) << it->name();
            if (want == shown.end()) continue;
            EXPECT_EQ(it->itembar_i, want->second) << it->name();
            EXPECT_EQ(it->y(), (want->second - 1) * ItemsBar::kSlotPitch) << it->name();
            taken[want->second - 1] = 1;
        }
        EXPECT_EQ(p.r().myArray, taken);
    };
    p.pick("g1_key1");
    p.pick("g1_salun");
    p.pick("g1_stick");
    p.r().consume_item("g1_key1");  // slot 1 free again: the others keep 2 and 3
    ASSERT_TRUE(p.g.click("itemsbar/g1_stick"));
    // Level 2 through the menu: the level 1 items are put away, flags and all.
    ASSERT_TRUE(p.g.enterLevel(2));
    expectBar({});
    EXPECT_EQ(p.item("g1_salun").finds, 1);
    EXPECT_EQ(p.item("g1_stick").curState, 0) << "a level starts with nothing selected";
    EXPECT_FALSE(p.shown("itemsbar/selframe"));
    // Level 2 can fill its whole bar ...
    std::vector<std::string> twelve;
    for (size_t i = 15; i < 27; ++i) twelve.push_back(std::string(kItemCatalogue[i].name));
    for (auto& n : twelve) p.pick(n);
    EXPECT_FALSE(p.r().hasFreeSlot());
    // ... and level 1, entered again, still has room for all it needs.
    ASSERT_TRUE(p.g.enterLevel(1));
    expectBar({{"g1_salun", 1}, {"g1_stick", 2}});
    p.pick("g1_bangtou");
    EXPECT_EQ(p.item("g1_bangtou").itembar_i, 3);
    p.r().consume_item("g1_salun");
    // A finished level leaves nothing behind; level 2 gets back its twelve, in their order.
    p.r().levelExit(1);
    std::map<std::string, int> level2;
    for (size_t i = 0; i < twelve.size(); ++i) level2[twelve[i]] = static_cast<int>(i) + 1;
    expectBar(level2);
    p.r().levelExit(2);
    expectBar({});
    ASSERT_TRUE(p.g.enterLevel(1));
    expectBar({{"g1_stick", 1}, {"g1_bangtou", 2}});
    EXPECT_TRUE(p.item("g1_salun").puton) << "used up stays used up";
}

TEST_F(Inventory, TheViewerOpensFromTheZoomButtonOrADoubleClickAndCloses) {
    pick("g1_arrow");
    pick("g1_wood");
    Clip& pictures = *g.find("viewmc/itemsmc");
    ASSERT_TRUE(g.doubleClick("itemsbar/g1_arrow"));
    EXPECT_TRUE(shown("viewmc"));
    EXPECT_EQ(pictures.currentLabel(), "g1_arrow");
    EXPECT_EQ(item("g1_arrow").curState, 0) << "the two clicks selected and deselected it";
    // The bar stays usable beside the viewer.
    ASSERT_TRUE(g.click("itemsbar/g1_wood"));
    ASSERT_TRUE(g.click("itemsbar/zoomin"));
    EXPECT_EQ(pictures.currentLabel(), "g1_wood");
    ASSERT_TRUE(g.click("viewmc/closebtn"));
    EXPECT_FALSE(shown("viewmc"));
    EXPECT_EQ(pictures.currentFrame(), 1);
    EXPECT_TRUE(r().isSelected("g1_wood")) << "viewing never changes the selection";
}

namespace {
struct Combination {
    const char* view;      // item the viewer shows
    const char* select;    // item selected in the bar
    const char* kept;      // item that takes its second look
    const char* consumed;  // item used up
    const char* picture;   // clip clicked in the viewer
    const char* after;     // label the viewer shows afterwards
    int lang;
};
const Combination kCombinations[] = {
    {"g1_salun", "g1_key1", "g1_key1", "g1_salun", "viewmc/itemsmc/g1_salun", "g1_key1", 3},
    {"g1_key1", "g1_salun", "g1_key1", "g1_salun", "viewmc/itemsmc/g1_key1", "g1_key1", 3},
    {"g1_bangtou", "g1_stick", "g1_stick", "g1_bangtou", "viewmc/itemsmc/g1_bangtou", "g1_stick",
     9},
    {"g1_stick", "g1_bangtou", "g1_stick", "g1_bangtou", "viewmc/itemsmc/stick", "g1_stick", 9},
};
}  // namespace

// With a mouse, and on a touch screen, where the bar lays its slots out for a finger.
TEST(Combining, BothCombinationsWorkFromEitherSideAndOnlyOnce) {
    for (bool touch : {false, true})
        for (const Combination& c : kCombinations) {
            SCOPED_TRACE(touch ? "touch screen" : "mouse");
            InLevel1 p;
            p.g.touchScreen(touch);
            auto& g = p.g;
            auto item = [&](const std::string& n) -> ItemMc& { return p.item(n); };
            auto shown = [&](const std::string& n) { return p.shown(n); };
            auto pick = [&](const std::string& n) { p.pick(n); };
            for (auto n : {c.kept, c.consumed}) pick(n);
            auto* viewer = g.find("viewmc")->as<Viewmc>();
            viewer->open(c.view);
            // With nothing selected, or the wrong item, the picture does nothing.
            ASSERT_TRUE(g.click(c.picture));
            ASSERT_TRUE(g.click(std::string("itemsbar/") + c.view));
            ASSERT_TRUE(g.click(c.picture));
            EXPECT_FALSE(item(c.consumed).puton) << c.view;
            ASSERT_TRUE(g.click(std::string("itemsbar/") + c.select));
            ASSERT_TRUE(g.click(c.picture));
            EXPECT_TRUE(item(c.consumed).puton) << c.view;
            EXPECT_FALSE(item(c.consumed).visible());
            EXPECT_EQ(item(c.kept).currentFrame(), 2) << "second look in the bar";
            EXPECT_EQ(item(c.kept).curState, 0);
            EXPECT_FALSE(shown("itemsbar/selframe"));
            EXPECT_EQ(p.text(), Langs::text(c.lang));
            EXPECT_EQ(g.find("viewmc/itemsmc")->currentLabel(), c.after);
            // Reopened, the combined item shows its second look and takes no clicks.
            viewer->close();
            viewer->open(c.kept);
            Clip* picture = g.find(std::string("viewmc/itemsmc/") +
                                   (c.kept == std::string("g1_stick") ? "stick" : c.kept));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->currentFrame(), 2);
            EXPECT_FALSE(picture->hasClickHandler());
        }
}

TEST_F(Inventory, TheZoomButtonNeverOpensADeselectedItemAndStrayClicksAreHarmless) {
    g.click("itemsbar/zoomin");
    EXPECT_FALSE(shown("viewmc"));
    g.find("viewmc")->as<Viewmc>()->open("not_an_item");
    EXPECT_FALSE(shown("viewmc"));
    GameVars::selected_item = "g1_key1";
    EXPECT_FALSE(g.clickable("itemsbar/zoomin"));
}

TEST_F(Inventory, PlayAgainStartsARunWithEveryItemInItsFirstState) {
    pick("g1_key1");
    r().consume_item("g1_key1");
    pick("g1_stick");
    r().item("g1_stick")->gotoAndStop(2);
    r().gotoAndStop(MainGame::kResultsFrame);
    ASSERT_TRUE(g.click("playagain"));
    g.frames(2);
    ASSERT_TRUE(g.enterLevel(1));
    for (auto n : {"g1_key1", "g1_stick"}) {
        EXPECT_EQ(item(n).finds, 0);
        EXPECT_FALSE(item(n).puton);
        EXPECT_FALSE(item(n).visible());
        EXPECT_EQ(item(n).currentFrame(), 1);
    }
    EXPECT_EQ(flushed("g1_key1_i"), StoreValue(std::int64_t{1})) << "save keys accumulate";
}
