// The item bar: twelve slots in a column, one item clip per collectable item, the
// selection frame, the zoom button and the two link buttons.
#pragma once

#include <string>

#include "Clip.h"
#include "ItemMc.h"

namespace fc {

class ItemsBar : public Clip {
  public:
    static constexpr int kSlots = 12;
    static constexpr double kSlotPitch = 96;

    void onBuilt() override;
    // The bar's item clip of that name, or nullptr.
    ItemMc* item(const std::string& name) const;
    // Click on an item: select it, deselect it, or move the selection to it.
    void select(ItemMc& item);
    void hideSelection();
    // No item selected any more: flags back to 0, frame and zoom button hidden.
    void clearSelection();

    ItemMc* last_item = nullptr;  // the item last selected through the bar; none when deselected

  private:
    void openViewer(const std::string& name);
};

}  // namespace fc
