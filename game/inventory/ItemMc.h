// One collectable item in the bar. Its flags are the run's record of the item.
#pragma once

#include <string>

#include "Clip.h"

namespace fc {

class ItemMc : public Clip {
  public:
    void onBuilt() override;

    int curState = 0;    // 1 while selected
    int finds = 0;       // 1 once picked up
    bool puton = false;  // true once used up
    int itembar_i = 0;   // slot 1..12 it stands in; 0 before its first pickup
    bool inBar = false;  // in its slot now: landed there, and neither used up nor put away
    std::string selected_item;
};

}  // namespace fc
