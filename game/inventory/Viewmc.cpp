/*
 * Shows one item's picture on demand and hides it again, going back to frame 1 of itemsmc on
 * closing.
 */
#include "Viewmc.h"

namespace fc {

void Viewmc::onBuilt() {
    setVisible(false);
    at("closebtn").setOnClick([this] { close(); });
}

void Viewmc::open(const std::string& item) {
    Clip& pictures = at("itemsmc");
    // An unknown item changes nothing, so a viewer already open keeps its picture.
    if (!pictures.symbol() || !pictures.symbol()->frameOf(item)) return;  // not an item
    setVisible(true);
    pictures.gotoAndStop(item);
}

void Viewmc::close() {
    setVisible(false);
    at("itemsmc").gotoAndStop(1);
}

}  // namespace fc
