/*
 * Hides itself at setup once the axe is used, which g3_axemv::cut brings about at the second cut.
 */
#include "g3_r4doorf.h"

namespace fc {

void g3_r4doorf::setup() {
    setVisible(!used("g3_axe"));
}

}  // namespace fc
