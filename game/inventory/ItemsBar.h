// The item bar: twelve slots in a column, one item clip per collectable item, the
// selection frame, the zoom button and the two link buttons.
#pragma once

#include <string>

#include "Clip.h"
#include "ItemMc.h"

namespace fc {

class ItemsBar : public Clip {
  public:
    void onBuilt() override;
    // The bar's item clip of that name, or nullptr.
    ItemMc* item(const std::string& name) const;
};

}  // namespace fc
