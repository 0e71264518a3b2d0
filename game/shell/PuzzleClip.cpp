/*
 * Gives puzzle clips their common building blocks: picking up items, using the selected item on a
 * spot, waiting for a solution, turning dials and remembering what a visit did. onBuilt finds the
 * root and the item bar, then calls setup, where a puzzle can combine these helpers. They keep no
 * progress of their own: the item flags behind MainGame decide at build time whether a place shows
 * as already emptied or opened, and clicks change those flags through pickUp and consume_item.
 */
#include "PuzzleClip.h"

#include <memory>

#include "ItemsBar.h"
#include "Langs.h"
#include "MainGame.h"
#include "SceneBase.h"
#include "WordlessNo.h"

namespace fc {

void PuzzleClip::onBuilt() {
    root_ = &stage().rootAs<MainGame>();
    bar_ = root_->itemsbar();
    // Comes before setup, which may itself move to a later frame for a puzzle already solved.
    stop();
    if (bar_) setup();
}

// Gives the nearest enclosing scene, or nullptr when no ancestor is one.
SceneBase* PuzzleClip::scene() const {
    for (Clip* p = parent(); p; p = p->parent())
        if (auto* s = dynamic_cast<SceneBase*>(p)) return s;
    return nullptr;
}

// The clip's own name must be the item's name, since pickUp looks the item up by it. With a full
// bar pickUp refuses and the clip stays clickable.
void PuzzleClip::offerItem(const std::string& path) {
    Clip& clip = at(path);
    if (found(clip.name())) {
        clip.setVisible(false);
        return;
    }
    clip.setOnClick([this, &clip] { root().pickUp(clip); });
}

void PuzzleClip::emptyOnceFound(const std::string& item) {
    if (found(item))
        gotoAndStop(2);
    else
        offerItem(item);
}

// The selection is tested at the click, not at wiring. The item is consumed before `then` runs, so
// code there already sees it as used. A refusal of 0 means the wordless answer.
void PuzzleClip::useItemOn(const std::string& spot, const std::string& item, int lang,
                           std::function<void()> then, int refusal) {
    at(spot).setOnClick([this, item, lang, then, refusal] {
        if (selected(item)) {
            root().consume_item(item);
            say(lang);
            if (then) then();
        } else if (refusal) {
            say(refusal);
        } else {
            refuseWithoutWords();
        }
    });
}

// Polls, so even a puzzle solved from the start waits one period. The timer is cancelled before
// `then`, which therefore runs once.
void PuzzleClip::watch(int periodMs, std::function<bool()> solved, std::function<void()> then) {
    auto id = std::make_shared<int>(0);
    *id = setInterval(periodMs, [this, id, solved, then] {
        if (!solved()) return;
        clearInterval(*id);
        then();
    });
}

void PuzzleClip::holdAtEnd(int last, const std::string& item) {
    setFrameScript(last, [this, item] {
        stop();
        offerItem(item);
    });
}

double PuzzleClip::quarterTurn(const std::string& path, double delta) {
    Clip& dial = at(path);
    double shown = dial.rotation();
    // Clicks are held for the length of the turn, because a second one would read a half-turned
    // angle as its start.
    root().holdInput(kTurnMs);
    dial.tween(Prop::Rotation, shown + delta, kTurnMs / 1000.0);
    // This is the angle the dial will reach, and it is not wrapped: 270 plus 90 returns 360.
    return shown + delta;
}

void PuzzleClip::say(int lang) const {
    root_->showmsg(Langs::text(lang));
}
void PuzzleClip::refuseWithoutWords() const {
    if (WordlessNo* no = WordlessNo::of(stage())) no->refuse();
}
bool PuzzleClip::used(const std::string& item) const {
    return root_->usedUp(item);
}
bool PuzzleClip::found(const std::string& item) const {
    return root_->found(item);
}
bool PuzzleClip::selected(const std::string& item) const {
    return root_->isSelected(item);
}

// Notes go into the root's visit state under the symbol's name and are lost when the screen
// changes. A clip without a symbol records nothing.
void PuzzleClip::propose(const std::string& what) {
    if (symbol()) root_->visit().propose(symbol()->name, what);
}

void PuzzleClip::proposeOnFrame(int frame, const std::string& what) {
    setFrameScript(frame, [this, what] { propose(what); });
}

void PuzzleClip::showFrame(const std::string& path, int frame) {
    at(path).gotoAndStop(frame);
}

void PuzzleClip::showIf(const std::string& path, bool shown) {
    at(path).setVisible(shown);
}

void PuzzleClip::openedBy(const std::string& spot, const std::string& item, int lang, int frame,
                          int refusal) {
    // An item already used means the place was opened earlier: show that frame at once and wire no
    // click.
    if (used(item)) {
        gotoAndStop(frame);
        return;
    }
    useItemOn(
        spot, item, lang, [this, frame] { gotoAndStop(frame); }, refusal);
}

void PuzzleClip::takeFromPlace(const std::string& spot, const std::string& item,
                               const std::string& emptyPlace) {
    // Shows the place emptied, or hides the spot when the picture has no empty place.
    auto emptied = [this, spot, emptyPlace](bool taken) {
        if (emptyPlace.empty())
            showIf(spot, !taken);
        else
            showIf(emptyPlace, taken);
    };
    showIf(item, false);
    emptied(found(item));
    at(spot).setOnClick([this, item, emptied] {
        // Checked before anything changes: if pickUp refused later, the place would look empty
        // with the item not taken.
        if (found(item) || !root().hasFreeSlot()) return;
        emptied(true);
        // Hidden until now; this clip is the one that flies to the bar, so it must be visible
        // first.
        showIf(item, true);
        root().pickUp(at(item));
    });
}

void PuzzleClip::placeThenPress(const std::string& spot, const std::string& item, int lang,
                                const std::string& press, int playFrom) {
    // Set before openedBy, which may jump straight to frame 2 when the item is already used.
    setFrameScript(2, [this, press, playFrom] {
        at(press).setOnClick([this, playFrom] { gotoAndPlay(playFrom); });
    });
    openedBy(spot, item, lang, 2);
}

void PuzzleClip::placeThenPressPerVisit(const std::string& spot, const std::string& item, int lang,
                                        const std::string& press, int playFrom) {
    placeThenPress(spot, item, lang, press, playFrom);
    // The press is noted as playback passes frame 3, so playFrom must not lie beyond it.
    proposeOnFrame(3, "pressed");
}

}  // namespace fc
