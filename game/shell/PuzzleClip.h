// What every puzzle clip stands on: the root and the item bar, taken when built, and the
// patterns that repeat across puzzles, each written once here.
#pragma once

#include <functional>
#include <string>

#include "Clip.h"

namespace fc {

class MainGame;
class ItemsBar;
class SceneBase;

class PuzzleClip : public Clip {
  public:
    static constexpr int kTurnMs = 500;  // a dial's quarter turn

    void onBuilt() override;

  protected:
    // Wiring of the puzzle, run once the root and the bar are known.
    virtual void setup() = 0;

    MainGame& root() const { return *root_; }
    ItemsBar& bar() const { return *bar_; }
    // The scene clip this puzzle sits in (for puzzle jumps), or nullptr.
    SceneBase* scene() const;

    // The clip `path` stands for an item lying here: hidden once found, else a click picks
    // it up.
    void offerItem(const std::string& path);
    // A clip whose frame 1 shows `item` lying there and frame 2 the place without it.
    void emptyOnceFound(const std::string& item);
    // A click on `spot` with `item` selected uses it up, shows `lang` and runs `then`; with
    // another item or none it shows `refusal`. Without a refusal message another item gets
    // the wordless no (refuseWithoutWords) and none gets nothing.
    void useItemOn(const std::string& spot, const std::string& item, int lang,
                   std::function<void()> then, int refusal = 0);
    // Every `periodMs` while this clip is shown: once `solved()` holds, the check stops and
    // `then` runs. The check dies with the clip when its view is left.
    void watch(int periodMs, std::function<bool()> solved, std::function<void()> then);
    // An animation that ends on `last`: there the clip holds and offers the item `item`.
    void holdAtEnd(int last, const std::string& item);
    // Turns the dial `path` by `delta` degrees: a linear 0.5 s turn from its shown angle,
    // during which every click anywhere is held back. Returns the dial's new angle: its shown
    // angle (within -180..180) plus `delta`, not brought back into range, so it is exactly 0
    // when the dial ends the turn pointing at 0.
    double quarterTurn(const std::string& path, double delta);
    // Shows message number `lang`.
    void say(int lang) const;
    // A click that takes no item, or not the selected one, where the rules say nothing: the
    // selected item shakes and a soft thud plays (WordlessNo); no state changes. Nothing
    // happens when no item is selected.
    void refuseWithoutWords() const;
    bool used(const std::string& item) const;
    bool found(const std::string& item) const;
    bool selected(const std::string& item) const;
    // What this visit did, for a close-up whose rules forget it when it is left: said under
    // this clip's symbol name as it happens, read by thing states (VisitState); "" takes it
    // back.
    void propose(const std::string& what);
    // Proposes `what` whenever `frame` is entered (a frame without a script of its own): for
    // what happens as an animation reaches that frame.
    void proposeOnFrame(int frame, const std::string& what);
    // Shows frame `frame` of a child and stays there.
    void showFrame(const std::string& path, int frame);
    // Shows `path` when `shown`, hides it otherwise.
    void showIf(const std::string& path, bool shown);

    // A place that `item` opens: shown on `frame` once the item is used up; until then a click
    // on `spot` with the item selected uses it up, shows `lang` and goes to `frame`.
    void openedBy(const std::string& spot, const std::string& item, int lang, int frame,
                  int refusal = 0);

    // --- an item drawn in its place, with a clip of its own that flies ---
    // `spot` is where the item is drawn and clicked, `item` its clip that flies to the bar
    // (hidden until then), `emptyPlace` the picture of the place without it ("" for none: the
    // spot itself is hidden). A click on the spot while the item is not found shows the item
    // clip and the empty place and picks the item up; once found only the empty place shows.
    void takeFromPlace(const std::string& spot, const std::string& item,
                       const std::string& emptyPlace);
    // A place that takes `item` at `spot` (message `lang`) and then stands on frame 2 with it
    // placed, where a click on `press` plays the clip on from `playFrom`. Once the item is used
    // up the clip starts on frame 2, so the placed item is pressed again on every visit.
    void placeThenPress(const std::string& spot, const std::string& item, int lang,
                        const std::string& press, int playFrom);
    // placeThenPress for a press that the things of the close-up show while the visit lasts:
    // from frame 3, where the press moves, the visit has "pressed" it (frame 3 has no script
    // of its own).
    void placeThenPressPerVisit(const std::string& spot, const std::string& item, int lang,
                                const std::string& press, int playFrom);

  private:
    MainGame* root_ = nullptr;
    ItemsBar* bar_ = nullptr;
};

// Steps a dial value through 1..n and back to 1.
inline int nextInCycle(int value, int n) {
    return value >= n || value < 1 ? 1 : value + 1;
}

}  // namespace fc
