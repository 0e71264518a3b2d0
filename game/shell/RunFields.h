// The root's puzzle state fields that a saved run keeps, chamber by chamber, with the values
// each one can take in play: a stored value outside them is not one this game wrote.
#pragma once

#include <string>
#include <vector>

namespace fc {

class MainGame;

struct RunField {
    enum class Kind {
        Number,  // a whole number in [lo, hi]
        Code,    // a random code the clues show, in [lo, hi]
        Angle,   // a dial's angle: a multiple of 90 in [lo, hi]
        Symbols  // the symbols pressed, of kSymbolChars, at most hi of them
    };
    const char* name;
    int level;
    Kind kind;
    int lo, hi;
    int* number = nullptr;        // Number and Code
    double* angle = nullptr;      // Angle
    std::string* text = nullptr;  // Symbols
};

inline constexpr const char* kSymbolChars = "123456789abc";

// Every kept field of `root`, in a fixed order.
std::vector<RunField> runFields(MainGame& root);

}  // namespace fc
