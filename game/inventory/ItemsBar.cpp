/*
 * Wires the bar's clicks and moves the selection between items. A selection is spread over the
 * item's curState, last_item, the frame and zoom button, and GameVars::selected_item, so select
 * updates them together.
 */
#include "ItemsBar.h"

#include "GameVars.h"
#include "LinkSettings.h"
#include "MainGame.h"
#include "Viewmc.h"

namespace fc {

namespace {
constexpr double kZoomDx = 5, kZoomDy = 62;  // the zoom button sits on the selected item
}

void ItemsBar::onBuilt() {
    at("logourl").setOnClick(
        [this] { stage().rootAs<MainGame>().openLink(linkSettings().homelink); });
    at("wklink").setOnClick([this] { stage().rootAs<MainGame>().openLink(GameVars::wklink); });
    at("zoomin").setOnClick([this] { openViewer(GameVars::selected_item); });
    hideSelection();
    for (auto& c : children()) {
        // Buttons and the selection frame are children too; the cast skips them.
        auto* it = dynamic_cast<ItemMc*>(c.get());
        if (!it) continue;
        it->setVisible(false);
        it->gotoAndStop(1);
        it->setOnClick([this, it] { select(*it); });
        // Opens by the item's own name, so it does not depend on what is selected.
        it->setOnDoubleClick([this, it] { openViewer(it->name()); });
    }
}

ItemMc* ItemsBar::item(const std::string& name) const {
    return dynamic_cast<ItemMc*>(child(name));
}

void ItemsBar::hideSelection() {
    at("selframe").setVisible(false);
    at("zoomin").setVisible(false);
}

void ItemsBar::clearSelection() {
    for (auto& c : children())
        if (auto* it = dynamic_cast<ItemMc*>(c.get())) it->curState = 0;
    last_item = nullptr;
    hideSelection();
}

void ItemsBar::select(ItemMc& x) {
    // The old item's flag is cleared first, so going from one item to another leaves one flag set.
    if (last_item && last_item != &x) {
        last_item->curState = 0;
        last_item = nullptr;
    }
    // A second click on the same item takes its flag from 1 back to 0.
    if (x.curState == 1) {
        x.curState = 0;
        hideSelection();
        last_item = nullptr;
        return;
    }
    x.curState = 1;
    Clip& frame = at("selframe");
    frame.setPosition(x.x(), x.y());
    frame.setVisible(true);
    Clip& zoom = at("zoomin");
    // An item at (10, 96) puts the button at (15, 158).
    zoom.setPosition(x.x() + kZoomDx, x.y() + kZoomDy);
    zoom.setVisible(true);
    x.selected_item = x.name();
    GameVars::selected_item = x.name();
    last_item = &x;
}

void ItemsBar::openViewer(const std::string& name) {
    if (auto* viewer = dynamic_cast<Viewmc*>(stage().root()->child("viewmc"))) viewer->open(name);
}

}  // namespace fc
