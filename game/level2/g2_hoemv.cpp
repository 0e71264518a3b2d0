#include "g2_hoemv.h"

#include "SceneBase.h"

namespace fc {

namespace {
constexpr int kEnd = 30;
}

void g2_hoemv::setup() {
    setFrameScript(kEnd, [this] {
        stop();
        if (SceneBase* s = scene()) s->at("g2r4f").gotoAndStop(2);
    });
}

}  // namespace fc
