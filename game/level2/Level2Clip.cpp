/*
 * Gives level 2 clips array access to the root's puzzle values, their own scene, and the shared
 * steps for placing an item and leaving by the door.
 */
#include "Level2Clip.h"

#include "MainGame.h"
#include "gameScene2.h"

namespace fc {

// The pointers lead into r itself, so g2r1st turns a wheel by writing through them.
std::array<int*, 3> stoneWheels(MainGame& r) {
    return {&r.bilu_c1, &r.bilu_c2, &r.bilu_c3};
}
std::array<int*, 4> boxDigits(MainGame& r) {
    return {&r.box_t1, &r.box_t2, &r.box_t3, &r.box_t4};
}
std::array<int*, 5> lockKnobs(MainGame& r) {
    return {&r.b1_i, &r.b2_i, &r.b3_i, &r.b4_i, &r.b5_i};
}

gameScene2* Level2Clip::scene2() const {
    return dynamic_cast<gameScene2*>(scene());
}

void Level2Clip::placeThenPlay(const std::string& item, int lang, int last,
                               const std::string& prize) {
    holdAtEnd(last, prize);
    placeThenPress("area1", item, lang, "area2", 3);
}

void Level2Clip::exitDoor(const std::string& keyhole, const std::string& doorway) {
    showIf(doorway, used("g2_doorkey"));
    // The line above covers a key used earlier; this callback shows the doorway during the current
    // visit.
    useItemOn(keyhole, "g2_doorkey", 72, [this, doorway] { showIf(doorway, true); });
    at(doorway).setOnClick([this] { root().levelExit(2); });
}

}  // namespace fc
