// The item bar: twelve slots in a column, one item clip per collectable item, the
// selection frame, the zoom button and the two link buttons. On a touch screen the slots
// come in pages of cells a finger can hit, with a page button (BarLayout says where), and
// the link buttons move to the in-game menu.
#pragma once

#include <string>

#include "BarLayout.h"
#include "Clip.h"
#include "ItemMc.h"

namespace fc {

class ItemsBar : public Clip {
  public:
    static constexpr int kSlots = BarLayout::kSlots;
    static constexpr double kSlotPitch = BarLayout::kSlotPitch;  // with a mouse

    void onBuilt() override;
    // The bar's item clip of that name, or nullptr.
    ItemMc* item(const std::string& name) const;
    // Click on an item: select it, deselect it, or move the selection to it.
    void select(ItemMc& item);
    void hideSelection();
    // No item selected any more: flags back to 0, frame and zoom button hidden.
    void clearSelection();

    // Where slot n's item stands (its top left corner, in bar units).
    Point slotPosition(int n) const { return layout_.slot(n); }
    // A held item takes its slot (`itembar_i`) and shows when its page does; `unseat` takes
    // it out of the bar (used up, or put away with another chamber).
    void seat(ItemMc& item);
    void unseat(ItemMc& item);
    // Shows the page of slot n, so that a pickup lands where the player sees it.
    void showSlot(int n);
    // The next page of slots, after the last the first (touch screens).
    void turnPage();
    int page() const { return page_; }
    // Lays the bar out for a finger or for a mouse.
    void setTouchLayout(bool on);
    bool touchLayout() const { return layout_.touch; }

    ItemMc* last_item = nullptr;  // the item last selected through the bar; none when deselected

  private:
    void openViewer(const std::string& name);
    // Puts every item, the frame and the buttons where the layout, the page and the
    // selection say.
    void layOut();
    void showPageDots();

    BarLayout layout_;
    int page_ = 0;
    ItemMc* framed_ = nullptr;  // the item the selection frame is on, or none
};

}  // namespace fc
