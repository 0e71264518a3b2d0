#include "WordlessNo.h"

#include <cmath>

#include "ItemMc.h"
#include "ItemsBar.h"
#include "LevelView.h"
#include "MainGame.h"
#include "Stage.h"

namespace fc {

namespace {
constexpr int kSwings = 3;  // back and forth three times, dying away
}

WordlessNo* WordlessNo::of(const Stage& stage) {
    return stage.root() ? dynamic_cast<WordlessNo*>(stage.root()->child("wordlessno")) : nullptr;
}

ItemMc* WordlessNo::selectedItem(const Stage& stage) {
    auto* root = stage.root() ? dynamic_cast<MainGame*>(stage.root()) : nullptr;
    ItemsBar* bar = root ? root->itemsbar() : nullptr;
    if (!bar || !bar->visible()) return nullptr;
    for (auto& c : bar->children())
        if (auto* it = dynamic_cast<ItemMc*>(c.get()))
            if (it->curState == 1 && it->inBar && !it->puton) return it;
    return nullptr;
}

void WordlessNo::onBuilt() {
    // The stage keeps only a weak hold: this clip goes with the level frames.
    std::weak_ptr<Clip> self = weak_from_this();
    stage().setOnMissedClick([self](Point p) {
        auto me = self.lock();
        if (me && !me->removed()) static_cast<WordlessNo*>(me.get())->missedClick(p);
    });
}

void WordlessNo::missedClick(Point p) {
    // In the view, on the scene's own pictures or on nothing at all: a menu, the viewer or
    // the side panel under the pointer is not a place of the view.
    Clip* scene = LevelView::scene(stage());
    if (!scene || !LevelView::kArea.contains(p)) return;
    Clip* leaf = stage().leafAt(p);
    if (leaf && !LevelView::within(leaf, *scene)) return;
    refuse();
}

void WordlessNo::refuse() {
    ItemMc* item = selectedItem(stage());
    if (!item) return;
    auto& root = stage().rootAs<MainGame>();
    if (root.mute_i == 1) stage().services().audio.playEffect(kSound);
    shake(*item);
}

void WordlessNo::shake(ItemMc& item) {
    if (shaking() && shake_->item == &item) {
        shake_->startMs = stage().now();  // once more from here
        return;
    }
    if (shaking()) shake_->stop();
    auto s = std::make_shared<Shake>();
    s->item = &item;
    for (auto& c : item.children()) s->moved.push_back({c, c->x()});
    s->startMs = stage().now();
    s->timer = item.setInterval(kStepMs, [s] { s->step(); });
    shake_ = s;
}

void WordlessNo::Shake::step() {
    double t = (item->stage().now() - startMs) / kShakeMs;
    if (t >= 1) {
        stop();
        return;
    }
    offset(kShakeUnits * std::sin(2 * M_PI * kSwings * t) * (1 - t));
}

void WordlessNo::Shake::offset(double dx) {
    for (auto& m : moved) {
        auto c = m.clip.lock();
        // A picture rebuilt or moved by the game meanwhile is left where the game put it.
        if (!c || c->removed() || c->x() != m.homeX + shown) continue;
        c->setX(m.homeX + dx);
    }
    shown = dx;
}

void WordlessNo::Shake::stop() {
    offset(0);
    if (timer) item->clearInterval(timer);
    timer = 0;
}

}  // namespace fc
