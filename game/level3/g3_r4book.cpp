/*
 * Opening the book through area1 skips the steps already done: frame 2 waits for the page, frame 3
 * for the nail, and frame 4 offers g3_szbtn.
 */
#include "g3_r4book.h"

namespace fc {

void g3_r4book::setup() {
    setFrameScript(2,
                   [this] { useItemOn("area2", "g3_bookpage", 99, [this] { gotoAndStop(3); }); });
    setFrameScript(3, [this] {
        useItemOn(
            "area3", "g3_nail", 101, [this] { gotoAndStop(4); }, 100);
    });
    setFrameScript(4, [this] { offerItem("g3_szbtn"); });
    at("area1").setOnClick([this] {
        if (used("g3_bookpage"))
            gotoAndStop(used("g3_nail") ? 4 : 3);
        else
            gotoAndStop(2);
    });
}

}  // namespace fc
