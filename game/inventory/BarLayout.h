// Where the item bar puts its slots and buttons, in the bar's own units (the bar is drawn at
// scale 0.55 from stage point 1204, 8).
//
// With a mouse: the twelve slots in one column, 96 apart, the zoom button on the selected
// item. On a touch screen the side panel (100 stage units wide) has room for eight places a
// finger can hit (81 stage units, 44 CSS px on a phone 390 px high) one above the other and
// no more, so the slots come in pages of five cells of 88 stage units, with the page button
// and the zoom button in the two cells below them (the button that shows what can be
// clicked takes the panel's bottom); the item pictures keep their size in the middle of
// their cells.
#pragma once

#include "Geometry.h"

namespace fc {

struct BarLayout {
    static constexpr int kSlots = 12;
    static constexpr double kSlotPitch = 96;  // with a mouse
    static constexpr int kSlotsPerPage = 5;   // on a touch screen
    static constexpr int kPages = (kSlots + kSlotsPerPage - 1) / kSlotsPerPage;
    static constexpr double kCell = 160;       // a touch cell's height: 88 stage units
    static constexpr double kInset = 32;       // an item's picture (96) in the middle of its cell
    static constexpr double kZoomScale = 3.2;  // the 30-unit magnifier fills a cell's picture
    static constexpr int kPageCell = kSlotsPerPage, kZoomCell = kSlotsPerPage + 1;

    bool touch = false;

    // The page that shows slot n (1 to 12); a mouse sees every slot at once.
    int pageOf(int n) const { return touch ? (n - 1) / kSlotsPerPage : 0; }
    // The top left corner of slot n's item.
    Point slot(int n) const {
        if (!touch) return {0, (n - 1) * kSlotPitch};
        return {0, ((n - 1) % kSlotsPerPage) * kCell + kInset};
    }
    // The top left corner of the zoom button, for the selected item at `item`.
    Point zoom(Point item) const {
        if (!touch) return {item.x + 5, item.y + 62};
        return {0, kZoomCell * kCell + kInset};
    }
    double zoomScale() const { return touch ? kZoomScale : 1; }
    // The page button's top left corner (shown on a touch screen only).
    static Point pageButton() { return {0, kPageCell * kCell + kInset}; }
};

}  // namespace fc
