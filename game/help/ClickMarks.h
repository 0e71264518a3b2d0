// Markers on every place of the level view that takes a click, shown only when the player
// asks: while Space is held, or for two seconds after a tap on the side panel's button.
// They come from the stage's own hit test (clickTargetsIn), so they mark exactly what a click
// reaches; they take no clicks themselves and change no state.
#pragma once

#include <vector>

#include "ClickTargets.h"
#include "Clip.h"

namespace fc {

class ClickMarks : public Clip {
  public:
    static constexpr int kTapShowMs = 2000;
    static constexpr const char* kMarkSymbol = "click_mark";

    void onBuilt() override;
    // Space pressed (true) or released (false).
    void holdKey(bool down);
    // The side panel's button: the markers show for kTapShowMs from now.
    void tap();
    bool shown() const { return keyHeld_ || tapTimer_ != 0; }
    // Puts a marker on each click target of the view as it is now, or hides them all. The
    // root runs it at the end of every event, so markers follow every change of the view.
    void refresh();
    // What the markers show: each target with the point its marker sits on.
    const std::vector<ClickTarget>& targets() const { return targets_; }

    // The markers of the stage's root while a chamber is played, or nullptr.
    static ClickMarks* of(const Stage& stage);
    // The Space key as the platforms pass it on (inside an event): held shows the markers.
    static void spaceKey(const Stage& stage, bool down);

  private:
    bool keyHeld_ = false;
    int tapTimer_ = 0;  // the timer that ends a tap's showing; 0: none
    bool drawn_ = false;
    std::vector<ClickTarget> targets_;
};

}  // namespace fc
