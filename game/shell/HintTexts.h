// The hint texts: three for each step of each chamber, from where to look to exactly what
// to do. Shown only through the hint button (HintButton).
#pragma once

#include <string>
#include <vector>

namespace fc {

class MainGame;

struct HintText {
    int level;
    const char* step;     // the step's name in chamberSteps(level)
    const char* where;    // the first press: where to look
    const char* what;     // the second: what to do there
    const char* exactly;  // the third: exactly what to do (for a drawn code: where it is shown)
    // For a puzzle whose answer depends on how far it was turned: the third hint from the
    // game's state (`exactly` is what it says at the chamber's start); nullptr for the others.
    std::string (*exactlyNow)(const MainGame&) = nullptr;
};

struct HintTexts {
    // Every hint in the table, chamber by chamber in step order.
    static const std::vector<HintText>& all();
    // The hints of a step, or nullptr when the table has none.
    static const HintText* of(int level, const std::string& step);
    // The third hint of `h` in the game's state `r`.
    static std::string exactly(const HintText& h, const MainGame& r);
    // The results screen's line: "No hints used.", "1 hint used.", "3 hints used."
    static std::string usedLine(int n);
};

}  // namespace fc
