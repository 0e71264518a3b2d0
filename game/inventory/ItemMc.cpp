#include "ItemMc.h"

namespace fc {

void ItemMc::onBuilt() {
    setMouseChildren(false);  // the item takes clicks as one whole
    stop();
}

}  // namespace fc
