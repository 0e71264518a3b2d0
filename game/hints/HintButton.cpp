#include "hints/HintButton.h"

#include "MainGame.h"
#include "Stage.h"
#include "msgmc.h"

namespace fc {

void HintButton::onBuilt() {
    setOnClick([this] { press(); });
}

void HintButton::press() {
    MainGame& r = stage().rootAs<MainGame>();
    std::string text = giver_.press(r, r.curlevel);
    if (text.empty()) return;
    ++r.hintsUsed;
    r.showmsg(text);
    // A hint is longer than a message: it stays in full view a while longer.
    if (auto* popup = r.at("msgmc").as<msgmc>()) popup->holdFor(kHoldMs);
}

}  // namespace fc
