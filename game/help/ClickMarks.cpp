/*
 * Lays marker clips over the current click targets of the scene. Key and tap input only change
 * what shown() returns; refresh() does the drawing, so their effect is seen at the next refresh.
 */
#include "ClickMarks.h"

#include "LevelView.h"
#include "Stage.h"

namespace fc {

namespace {
constexpr int kIdle = 1, kLit = 2;  // the button's frames
}

ClickMarks* ClickMarks::of(const Stage& stage) {
    return stage.root() ? dynamic_cast<ClickMarks*>(stage.root()->child("clickmarks")) : nullptr;
}

void ClickMarks::spaceKey(const Stage& stage, bool down) {
    if (ClickMarks* marks = of(stage)) marks->holdKey(down);
}

void ClickMarks::onBuilt() {
    at("marks").setMouseEnabled(false);  // markers never take a click
    at("marksbtn").setOnClick([this] { tap(); });
    at("marksbtn").gotoAndStop(kIdle);
}

void ClickMarks::holdKey(bool down) {
    keyHeld_ = down;
}

void ClickMarks::tap() {
    // A second tap drops the first timer, or that timer would cut the new showing short.
    if (tapTimer_) clearInterval(tapTimer_);
    tapTimer_ = setInterval(kTapShowMs, [this] {
        clearInterval(tapTimer_);
        tapTimer_ = 0;
    });
}

void ClickMarks::refresh() {
    // After shown() turns false, drawn_ lets one more pass through to hide the markers and idle
    // the button.
    if (!shown() && !drawn_) return;
    targets_.clear();
    Clip* scene = shown() ? LevelView::scene(stage()) : nullptr;
    if (scene) targets_ = clickTargetsIn(stage(), *scene);
    drawn_ = shown();
    at("marksbtn").gotoAndStop(drawn_ ? kLit : kIdle);

    Clip& layer = at("marks");
    // Markers are reused and never removed: five markers for three targets leave two hidden.
    while (layer.children().size() < targets_.size()) {
        auto mark = stage().create(kMarkSymbol);
        if (!mark) break;
        layer.addChild(mark);
    }
    Matrix toLayer = layer.stageMatrix().inverted();
    const auto& marks = layer.children();
    for (size_t i = 0; i < marks.size(); ++i) {
        bool used = i < targets_.size();
        if (used) {
            Point p = toLayer.apply(targets_[i].at);
            marks[i]->setPosition(p.x, p.y);
        }
        marks[i]->setVisible(used);
    }
}

}  // namespace fc
