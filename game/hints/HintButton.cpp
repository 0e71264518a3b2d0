#include "hints/HintButton.h"

#include "MainGame.h"
#include "Stage.h"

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
}

}  // namespace fc
