// The item viewer: one item shown large over the view, closed with its close button.
#pragma once

#include <string>

#include "Clip.h"

namespace fc {

class Viewmc : public Clip {
  public:
    void onBuilt() override;
    void open(const std::string& item);
    void close();
};

}  // namespace fc
