// What the close-up on screen has done during this visit, for the close-ups whose rules forget
// it when they are left (a jar tipped over, a figure pressed down). The close-up's puzzle code
// proposes it, under its own symbol's name, at the moment it happens; thing states read it, so
// a thing shows the visit's doing while the close-up is on screen and what the next visit will
// show everywhere else. The root forgets it all whenever the view changes, and on entering or
// leaving a chamber; it is never part of the saved run.
#pragma once

#include <map>
#include <string>

namespace fc {

class VisitState {
  public:
    // What close-up `closeUp` did this visit ("pressed", "tipped", a step number): "" for
    // nothing.
    const std::string& of(const std::string& closeUp) const;
    bool did(const std::string& closeUp, const std::string& what) const {
        return of(closeUp) == what;
    }
    // Said by the close-up as it happens; "" takes back what it said before.
    void propose(const std::string& closeUp, const std::string& what);
    // The view is left: whatever its visit did is forgotten.
    void clear() { did_.clear(); }
    bool empty() const { return did_.empty(); }

  private:
    std::map<std::string, std::string> did_;
};

}  // namespace fc
