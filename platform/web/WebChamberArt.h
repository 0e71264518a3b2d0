// The chambers' packages of pictures as the page fetches them (page.js): their status for the
// game, a chamber wanted now, and the game told as an event when a status changes.
#pragma once

#include <functional>

#include "Services.h"

namespace fc {

class WebChamberArt : public ChamberArt {
  public:
    Status status(int chamber) const override;
    void want(int chamber) override;
    void setChangeHandler(std::function<void()> handler) override { handler_ = std::move(handler); }
    // The page says a status changed (run as an event of the stage's).
    void changed() {
        if (handler_) handler_();
    }

  private:
    std::function<void()> handler_;
};

}  // namespace fc
