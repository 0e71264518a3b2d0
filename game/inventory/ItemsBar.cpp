#include "ItemsBar.h"

#include "GameVars.h"
#include "MainGame.h"
#include "Viewmc.h"

namespace fc {

namespace {
// A touch area of a slot's whole cell, given to every item: on a touch screen the item
// takes taps over its cell, with a mouse only over its picture.
constexpr const char* kSlotTouchArea = "bar_slot_touch";
}  // namespace

void ItemsBar::onBuilt() {
    stage().rootAs<MainGame>().wireLinkButtons(*this);
    at("zoomin").setOnClick([this] { openViewer(GameVars::selected_item); });
    at("pagebtn").setOnClick([this] { turnPage(); });
    for (auto& c : children()) {
        auto* it = dynamic_cast<ItemMc*>(c.get());
        if (!it) continue;
        it->inBar = false;
        it->gotoAndStop(1);
        it->setOnClick([this, it] { select(*it); });
        it->setOnDoubleClick([this, it] { openViewer(it->name()); });
        if (auto area = stage().create(kSlotTouchArea)) it->addChild(area);
    }
    layout_.touch = stage().touchScreen();
    layOut();
}

ItemMc* ItemsBar::item(const std::string& name) const {
    return dynamic_cast<ItemMc*>(child(name));
}

void ItemsBar::hideSelection() {
    framed_ = nullptr;
    layOut();
}

void ItemsBar::clearSelection() {
    for (auto& c : children())
        if (auto* it = dynamic_cast<ItemMc*>(c.get())) it->curState = 0;
    last_item = nullptr;
    hideSelection();
}

void ItemsBar::select(ItemMc& x) {
    if (last_item && last_item != &x) {
        last_item->curState = 0;
        last_item = nullptr;
    }
    if (x.curState == 1) {
        x.curState = 0;
        hideSelection();
        last_item = nullptr;
        return;
    }
    x.curState = 1;
    x.selected_item = x.name();
    GameVars::selected_item = x.name();
    last_item = &x;
    framed_ = &x;
    layOut();
}

void ItemsBar::seat(ItemMc& it) {
    it.inBar = it.itembar_i >= 1 && it.itembar_i <= kSlots;  // without a slot it stays out
    layOut();
}

void ItemsBar::unseat(ItemMc& it) {
    it.inBar = false;
    if (framed_ == &it) framed_ = nullptr;
    layOut();
}

void ItemsBar::showSlot(int n) {
    page_ = layout_.pageOf(n);
    layOut();
}

void ItemsBar::turnPage() {
    page_ = (page_ + 1) % BarLayout::kPages;
    layOut();
}

void ItemsBar::setTouchLayout(bool on) {
    if (layout_.touch == on) return;
    layout_.touch = on;
    // The page in front is the one with the selected item, if there is one.
    page_ = framed_ ? layout_.pageOf(framed_->itembar_i) : 0;
    layOut();
}

void ItemsBar::layOut() {
    const bool touch = layout_.touch;
    at("itembg").setVisible(!touch);
    at("touchwells").setVisible(touch);
    for (int k = 1; k <= BarLayout::kSlotsPerPage; ++k)
        at("touchwells/well" + std::to_string(k))
            .setVisible(page_ * BarLayout::kSlotsPerPage + k <= kSlots);
    at("logourl").setVisible(!touch);
    at("wklink").setVisible(!touch);
    at("pagebtn").setVisible(touch);

    for (auto& c : children()) {
        auto* it = dynamic_cast<ItemMc*>(c.get());
        if (!it) continue;
        bool shown = it->inBar && layout_.pageOf(it->itembar_i) == page_;
        if (it->inBar) {
            Point at = layout_.slot(it->itembar_i);
            it->setPosition(at.x, at.y);
        }
        it->setVisible(shown);
    }

    // The frame stands on the selected item where it shows; with a mouse the zoom button
    // stands on it too, on a touch screen it has a cell of its own under the page button.
    bool framedShown = framed_ && framed_->visible();
    Clip& frame = at("selframe");
    frame.setVisible(framedShown);
    if (framedShown) frame.setPosition(framed_->x(), framed_->y());
    Clip& zoom = at("zoomin");
    zoom.setVisible(touch ? framed_ != nullptr : framedShown);
    if (zoom.visible()) {
        Point z = layout_.zoom({framed_->x(), framed_->y()});
        zoom.setPosition(z.x, z.y);
    }
    zoom.setScale(layout_.zoomScale());
    if (touch) showPageDots();
}

void ItemsBar::showPageDots() {
    // A dot per page: lit where items are held, ringed for the page shown.
    for (int p = 0; p < BarLayout::kPages; ++p) {
        bool held = false;
        for (auto& c : children())
            if (auto* it = dynamic_cast<ItemMc*>(c.get()))
                held = held || (it->inBar && layout_.pageOf(it->itembar_i) == p);
        Clip& dot = at("pagebtn/dot" + std::to_string(p + 1));
        dot.gotoAndStop(held ? 2 : 1);
        dot.at("shown").setVisible(p == page_);
    }
}

void ItemsBar::openViewer(const std::string& name) {
    if (auto* viewer = dynamic_cast<Viewmc*>(stage().root()->child("viewmc"))) viewer->open(name);
}

}  // namespace fc
