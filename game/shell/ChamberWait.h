// The wait screen of a chamber chosen before its pictures have come: a bar of how much of its
// package is in, and, when fetching it failed, why with a button to try again. It enters the
// chamber as soon as the package is in; Back leads to the level select meanwhile.
#pragma once

#include "Clip.h"
#include "Services.h"

namespace fc {

class ChamberWait : public Clip {
  public:
    void onBuilt() override;
    // Shows the status of the chamber's package, or enters the chamber once it is in.
    void refresh();

  private:
    ChamberArt::Status status() const;
    void show(const ChamberArt::Status& s);
};

}  // namespace fc
