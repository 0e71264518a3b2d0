/*
 * Turns the puzzle values and item history kept by the root into what the chamber's clips show.
 * The array helpers hand out pointers into the root, so a write through them changes the stored
 * puzzle state itself.
 */
#include "Level2Clip.h"

#include "MainGame.h"
#include "gameScene2.h"

namespace fc {

std::array<int*, 3> stoneWheels(MainGame& r) {
    return {&r.bilu_c1, &r.bilu_c2, &r.bilu_c3};
}
std::array<int*, 4> boxDigits(MainGame& r) {
    return {&r.box_t1, &r.box_t2, &r.box_t3, &r.box_t4};
}
std::array<int*, 5> lockKnobs(MainGame& r) {
    return {&r.b1_i, &r.b2_i, &r.b3_i, &r.b4_i, &r.b5_i};
}

// The cast gives null when there is no scene or it is of another class, so callers test the result
// first.
gameScene2* Level2Clip::scene2() const {
    return dynamic_cast<gameScene2*>(scene());
}

void Level2Clip::placeThenPlay(const std::string& item, int lang, int last,
                               const std::string& prize) {
    holdAtEnd(last, prize);
    placeThenPress("area1", item, lang, "area2", 3);
}

void Level2Clip::showWheels() {
    auto wheels = stoneWheels(root());
    for (int i = 0; i < 3; ++i) showFrame("t" + std::to_string(i + 1), *wheels[i]);
}

void Level2Clip::showDigits() {
    constexpr double kDimmed = 0.3;  // unpowered until the knob lock lights its lamp
    auto digits = boxDigits(root());
    double alpha = root().sbox_lt == 1 ? 1.0 : kDimmed;
    for (int i = 0; i < 4; ++i) {
        std::string holder = "t" + std::to_string(i + 1);
        at(holder + "/t").setText(std::to_string(*digits[i]));
        at(holder).setAlpha(alpha);
    }
}

void Level2Clip::showNiche(const std::string& door, const std::string& hand) {
    // Gives three states: the door shows before `g2_t` is used, then the hand, and neither once
    // `g2_hand` is found.
    bool placed = used("g2_t");
    showIf(door, !placed);
    showIf(hand, placed && !found("g2_hand"));
}

}  // namespace fc
