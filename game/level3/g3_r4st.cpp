/*
 * Offers the statue, lets the axe cut the vines on frame 1, and takes the star, sun and moon into
 * their sockets on frame 2.
 */
#include "g3_r4st.h"

#include "MainGame.h"
#include "g3_axemv.h"

namespace fc {

void g3_r4st::setup() {
    offerItem("g3_statue");
    setFrameScript(1, [this] {
        at("area").setOnClick([this] {
            if (auto* axe = at("axemv").as<g3_axemv>()) axe->cut(g3_axemv::kStone);
        });
    });
    setFrameScript(2, [this] {
        struct Socket {
            const char* name;
            int lang;
        };
        for (Socket s : {Socket{"star", 117}, Socket{"sun", 115}, Socket{"moon", 116}}) {
            std::string socket = s.name, item = std::string("g3_") + s.name;
            // "star" yields both the clip "star/area" and the item "g3_star"; a filled socket gets
            // no handler.
            if (!used(item)) useItemOn(socket + "/area", item, s.lang, nullptr);
        }
    });
    if (root().g3_teng1 == 1) gotoAndStop(2);
}

}  // namespace fc
