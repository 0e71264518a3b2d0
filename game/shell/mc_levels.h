// The level select screen: four level buttons locked or unlocked by the stored level_ok,
// back to the title, and delete save.
#pragma once

#include <cstdint>
#include <optional>

#include "Clip.h"

namespace fc {

class mc_levels : public Clip {
  public:
    void onBuilt() override;
    // Highest level that may be entered for a stored level_ok (absent: 1).
    static int highestOpen(std::optional<std::int64_t> levelOk);

  private:
    // The stored level_ok, if it holds a level (1 to 4).
    std::optional<std::int64_t> levelOk() const;
    void showLocks();
    void enter(int level);
    void del_saves();
};

}  // namespace fc
