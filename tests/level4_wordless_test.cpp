// Chamber IV's drawn things that take no item: with an item selected a click on them gets the
// wordless no (the item shakes, nothing changes); with none selected nothing happens.
#include <gtest/gtest.h>

#include "Level4Fixture.h"
#include "WordlessNo.h"

using namespace fc;

TEST(Level4WordlessNo, DrawnThingsThatTakeNoItemShakeTheSelectedOne) {
    struct Case {
        const char* what;
        const char* view;
        Point at;  // the middle of the thing as drawn
        const char* item;
    };
    for (const Case& c : std::vector<Case>{
             {"the glass-like stone, struck with the hammer", "r2-c", {570, 281}, "g4_mallet"},
             {"the cabinet's upper drawer", "r2-gui", {590, 320}, "g4_mallet"},
             {"the cabinet's lower drawer", "r2-gui", {590, 534}, "g4_pick"},
             {"the chest's clasp", "r2-tan", {447, 397}, "g4_mallet"}}) {
        for (bool withItem : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (withItem ? ", item selected" : ", none"));
            InLevel4 p;
            p.give(c.item);
            p.visit(c.view);
            if (withItem) p.select(c.item);
            p.clearMessage();
            p.g.stage->pointerDown(c.at);
            p.g.stage->pointerUp(c.at);
            EXPECT_EQ(p.g.view(), c.view);
            EXPECT_EQ(WordlessNo::of(*p.g.stage)->shaking(), withItem);
            EXPECT_EQ(p.message(), "");
            EXPECT_FALSE(p.r().usedUp(c.item));
            EXPECT_FALSE(p.r().found("g4_stone"));
        }
    }
}
