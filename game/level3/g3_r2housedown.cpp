#include "g3_r2housedown.h"

#include "MainGame.h"

namespace fc {

void g3_r2housedown::setup() {
    showIf("g3_nail", false);
    showIf("nail", !found("g3_nail"));
    at("nail").setOnClick([this] {
        if (!selected("g3_nailtool")) {
            say(94);
            return;
        }
        // The crowbar's slot is freed first, so the nail may land in it.
        root().consume_item("g3_nailtool");
        showIf("nail", false);
        showIf("g3_nail", true);
        root().pickUp(at("g3_nail"));
    });
}

}  // namespace fc
