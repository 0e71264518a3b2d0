// The states of the things in the rooms: for each thing (a symbol of class "Thing" whose
// frame labels are its states), the one function of the game's state that says which state
// it shows. Every view that places the thing asks the same function, so no two views can
// disagree about it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fc {

class MainGame;

class ThingStates {
  public:
    // A state's frame label, or a frame number written as digits ("3").
    using StateOf = std::function<std::string(const MainGame&)>;

    void add(const std::string& thing, StateOf state) { states_[thing] = std::move(state); }
    bool has(const std::string& thing) const { return states_.count(thing) > 0; }
    // The state `thing` shows now; "" for a thing nobody registered.
    std::string stateOf(const std::string& thing, const MainGame& root) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, StateOf> states_;
};

// The game's one table of thing states, filled when the game's classes are registered.
ThingStates& thingStates();

// Each chamber registers its things (game/levelN/LevelNThings.cpp).
void registerLevel1Things(ThingStates& t);
void registerLevel2Things(ThingStates& t);
void registerLevel3Things(ThingStates& t);
void registerLevel4Things(ThingStates& t);

}  // namespace fc
