// The wordless "no". With an item selected, a click on a place of the level view that takes
// no item, or takes another one, where the rules show no message, shakes the selected item
// in its slot for kShakeMs and plays a soft thud (not while the music is switched off).
// The places are: an item use refused without a message (PuzzleClip::useItemOn), and a click
// in the view that reaches nothing with a click reaction. Only the item's pictures move,
// sideways inside the item, and they come back: no state, flag or slot changes.
#pragma once

#include <memory>
#include <vector>

#include "Clip.h"

namespace fc {

class ItemMc;

class WordlessNo : public Clip {
  public:
    static constexpr int kShakeMs = 300;
    static constexpr int kStepMs = 20;
    static constexpr double kShakeUnits = 10;  // widest swing, in bar units
    static constexpr const char* kSound = "thud";

    void onBuilt() override;
    // Answers a refused click: nothing happens unless an item is selected.
    void refuse();
    bool shaking() const { return shake_ && shake_->timer != 0; }

    // The one of the stage's root while a chamber is played, or nullptr.
    static WordlessNo* of(const Stage& stage);
    // The selected item in the bar, or nullptr.
    static ItemMc* selectedItem(const Stage& stage);

  private:
    // One shake of one item. Its timer belongs to the item, so the shake ends (and the
    // pictures come home) even when this clip goes with the level first.
    struct Shake {
        struct Moved {
            std::weak_ptr<Clip> clip;
            double homeX = 0;
        };
        Clip* item = nullptr;  // the timer's owner: the shake never outlives it
        std::vector<Moved> moved;
        double shown = 0;  // the offset last set
        double startMs = 0;
        int timer = 0;
        void step();
        // Puts the shaken pictures at their place plus `dx`, those nobody else has moved.
        void offset(double dx);
        void stop();
    };
    void missedClick(Point p);
    void shake(ItemMc& item);

    std::shared_ptr<Shake> shake_;
};

}  // namespace fc
