#include "ItemsBar.h"

#include "GameVars.h"
#include "LinkSettings.h"
#include "MainGame.h"
#include "Stage.h"

namespace fc {

void ItemsBar::onBuilt() {
    at("logourl").setOnClick(
        [this] { stage().rootAs<MainGame>().openLink(linkSettings().homelink); });
    at("wklink").setOnClick([this] { stage().rootAs<MainGame>().openLink(GameVars::wklink); });
    at("selframe").setVisible(false);
    at("zoomin").setVisible(false);
    for (auto& c : children())
        if (auto* it = dynamic_cast<ItemMc*>(c.get())) it->setVisible(false);
}

ItemMc* ItemsBar::item(const std::string& name) const {
    return dynamic_cast<ItemMc*>(child(name));
}

}  // namespace fc
