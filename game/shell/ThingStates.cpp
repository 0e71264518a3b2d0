/*
 * Looks up a thing's state function and runs it afresh on each call, so nothing here can go stale.
 */
#include "ThingStates.h"

namespace fc {

std::string ThingStates::stateOf(const std::string& thing, const MainGame& root) const {
    auto it = states_.find(thing);
    return it == states_.end() ? std::string() : it->second(root);
}

std::vector<std::string> ThingStates::names() const {
    std::vector<std::string> n;
    for (auto& [name, fn] : states_) n.push_back(name);
    return n;
}

ThingStates& thingStates() {
    // Built on first use, so registration needs no start-up order.
    static ThingStates table;
    return table;
}

}  // namespace fc
