#include "g4_r4.h"

#include "MainGame.h"

namespace fc {

void g4_r4::setup() {
    showIf("guiopen", used("g4_key1"));
    bool placed = used("g4_cube");  // the block in its groove and the drawer's handle beside it
    showIf("cube", placed);
    showIf("drawer", placed);
    showIf("stars", used("g4_stars"));
    showIf("boxopen", found("g4_handle"));  // the star box stands open once its knob is taken
    bool stopped = used("g4_stone");
    showIf("stoneon", stopped);
    showIf("handle0", found("g4_yhandle"));  // the plain wheel over the one with the handle
    if (stopped) showFrame("lun", 1);        // otherwise the wheel keeps running its loop
    int mtk = 1;
    if (used("g4_metalstick")) mtk = root().g4mtk_click == 0 ? 2 : found("g4_man") ? 4 : 3;
    showFrame("mtk", mtk);
}

}  // namespace fc
