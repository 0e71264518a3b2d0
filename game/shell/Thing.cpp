/*
 * Keeps a thing's frame in step with the state that thingStates gives for it. onBuilt puts a stop
 * on the state frames, registers the thing with the root and calls refresh, which moves the frame
 * only when the state differs from shown_; an arrival already playing is thus not restarted by
 * later events.
 */
#include "Thing.h"

#include <cctype>

#include "MainGame.h"
#include "ThingStates.h"

namespace fc {

void Thing::onBuilt() {
    stop();
    auto* root = dynamic_cast<MainGame*>(stage().root());
    if (!root || !symbol()) return;
    // Every state's frame is a resting place: an arrival that plays into it stops there.
    for (auto& [label, frame] : symbol()->labels)
        if (label.empty() || label.back() != '~') setFrameScript(frame, [this] { stop(); });
    root->addThing(*this);
    refresh();
}

int Thing::frameOfState(const std::string& s) const {
    if (s.empty() || !symbol()) return 0;
    bool digits = true;
    for (char c : s) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (digits) {
        // More than six digits count as no frame, which also keeps stoi from overflowing.
        int f = s.size() > 6 ? 0 : std::stoi(s);
        return f >= 1 && f <= totalFrames() ? f : 0;
    }
    return symbol()->frameOf(s).value_or(0);
}

void Thing::refresh() {
    auto* root = dynamic_cast<MainGame*>(stage().root());
    if (!root || !symbol()) return;
    std::string state = thingStates().stateOf(symbol()->name, *root);
    if (state == shown_) return;
    int frame = frameOfState(state);
    if (frame == 0) {
        stage().warnOnce("thing '" + symbol()->name + "' has no state '" + state + "'");
        // Remembered although unknown, so the frame stays put and the lookup is not repeated at
        // every event.
        shown_ = state;
        return;
    }
    bool onScreen = !shown_.empty();
    shown_ = state;
    // With "open~" on 5 and "open" on 12, it plays from 5 until the stop on 12.
    int arrival = onScreen ? frameOfState(state + "~") : 0;
    if (arrival > 0 && arrival < frame)
        gotoAndPlay(arrival);
    else
        gotoAndStop(frame);
}

}  // namespace fc
