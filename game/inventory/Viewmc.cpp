#include "Viewmc.h"

namespace fc {

void Viewmc::onBuilt() {
    setVisible(false);
    at("closebtn").setOnClick([this] { close(); });
}

void Viewmc::open(const std::string& item) {
    setVisible(true);
    at("itemsmc").gotoAndStop(item);
}

void Viewmc::close() {
    setVisible(false);
    at("itemsmc").gotoAndStop(1);
}

}  // namespace fc
