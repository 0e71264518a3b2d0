/*
 * Keeps one string per close-up and stores no empty ones, so an absent entry and "nothing done"
 * are the same state.
 */
#include "VisitState.h"

namespace fc {

const std::string& VisitState::of(const std::string& closeUp) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string nothing;
    auto it = did_.find(closeUp);
    return it == did_.end() ? nothing : it->second;
}

void VisitState::propose(const std::string& closeUp, const std::string& what) {
    if (what.empty())
        did_.erase(closeUp);
    else
        did_[closeUp] = what;
}

}  // namespace fc
