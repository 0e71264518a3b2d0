// The item operations of MainGame that every puzzle uses: pick up with its flight to the
// bar, the selected-item test, and using an item up.
#include <algorithm>
#include <vector>

#include "ItemCatalogue.h"
#include "ItemsBar.h"
#include "Langs.h"
#include "MainGame.h"
#include "Thing.h"

namespace fc {

namespace {
constexpr double kFlightSeconds = 0.3;
}

ItemsBar* MainGame::itemsbar() const {
    return dynamic_cast<ItemsBar*>(child("itemsbar"));
}

ItemMc* MainGame::item(const std::string& name) const {
    ItemsBar* bar = itemsbar();
    return bar ? bar->item(name) : nullptr;
}

bool MainGame::usedUp(const std::string& name) const {
    ItemMc* it = item(name);
    return it && it->puton;
}

bool MainGame::found(const std::string& name) const {
    ItemMc* it = item(name);
    return it && it->finds == 1;
}

void MainGame::seatLevelItems(int level, bool keepSlots) {
    myArray.fill(0);
    ItemsBar* bar = itemsbar();
    if (!bar) return;
    bar->clearSelection();
    // Every item belongs to one level. The held items of this level come back to the bar in
    // the order they stood in, each in a slot of its own (with `keepSlots`, in the very slot
    // where it is free); held items of other levels are put away with their flags as they
    // are, until their own level starts again.
    std::vector<ItemMc*> held;
    for (auto& c : bar->children()) {
        auto* it = dynamic_cast<ItemMc*>(c.get());
        if (!it) continue;
        bar->unseat(*it);
        if (it->finds == 1 && !it->puton && itemLevel(it->name()) == level) held.push_back(it);
    }
    bar->showSlot(1);
    std::stable_sort(held.begin(), held.end(),
                     [](const ItemMc* a, const ItemMc* b) { return a->itembar_i < b->itembar_i; });
    auto seat = [bar](ItemMc& it, const EmptyItem& slot) {
        it.itembar_i = slot.place_i;
        bar->seat(it);
    };
    std::vector<ItemMc*> unseated;
    for (ItemMc* it : held) {
        int own = it->itembar_i;
        if (keepSlots && own >= 1 && own <= ItemsBar::kSlots && myArray[own - 1] == 0)
            seat(*it, takeSlot(own));
        else
            unseated.push_back(it);
    }
    for (ItemMc* it : unseated) {
        EmptyItem slot = get_emptyitem();
        if (slot.place_i == 0) break;  // more than twelve held: cannot happen within a level
        seat(*it, slot);
    }
}

bool MainGame::hasFreeSlot() const {
    for (int taken : myArray)
        if (taken == 0) return true;
    return false;
}

MainGame::EmptyItem MainGame::takeSlot(int n) {
    myArray[n - 1] = 1;
    ItemsBar* bar = itemsbar();
    Point at = bar ? bar->slotPosition(n) : Point{};
    return {at.x, at.y, n};
}

MainGame::EmptyItem MainGame::get_emptyitem() {
    for (int n = 1; n <= ItemsBar::kSlots; ++n) {
        if (myArray[n - 1] == 0) return takeSlot(n);
    }
    return {};
}

bool MainGame::pickUp(Clip& viewClip) {
    ItemMc* it = item(viewClip.name());
    if (!it || it->finds == 1 || !hasFreeSlot()) return false;
    sendScore();
    showmsg(Langs::text(pickupLang(it->name())));
    it->finds = 1;
    MV_this(viewClip, *it);
    return true;
}

void MainGame::MV_this(Clip& viewClip, ItemMc& it) {
    stage().services().audio.playEffect("getitem");
    EmptyItem slot = get_emptyitem();
    if (slot.place_i == 0) return;  // a full bar takes nothing (pickUp checks first)
    it.itembar_i = slot.place_i;
    it.setPosition(slot.item_x, slot.item_y);
    itemsbar()->showSlot(slot.place_i);
    storeWrite(it.name() + "_i", std::int64_t{slot.place_i});
    Matrix end = it.stageMatrix();
    // The clip leaves its view for the top of the root, keeping its place on screen, and
    // flies into the slot, shrinking to the bar's size on the way.
    viewClip.moveTo(*this);
    viewClip.tween(Prop::X, end.tx, kFlightSeconds);
    viewClip.tween(Prop::ScaleX, viewClip.scaleX() * end.scaleX(), kFlightSeconds);
    viewClip.tween(Prop::ScaleY, viewClip.scaleY() * end.scaleY(), kFlightSeconds);
    std::weak_ptr<Clip> flying = viewClip.weak_from_this();
    viewClip.tween(Prop::Y, end.ty, kFlightSeconds, [this, flying] {
        if (auto f = flying.lock()) hidenit(*f);
    });
    stage().setInputBlocked(true);
}

void MainGame::hidenit(Clip& flying) {
    std::string name = flying.name();
    if (ItemMc* it = item(name)) itemsbar()->seat(*it);
    flying.remove();
    stage().setInputBlocked(false);
    storeWrite(name + "_finds", std::int64_t{1});
}

bool MainGame::isSelected(const std::string& name) const {
    ItemMc* it = item(name);
    return it && it->curState == 1;
}

void MainGame::consume_item(const std::string& name) {
    ItemMc* it = item(name);
    if (!it || it->puton) return;  // used up once only: its old slot may be another's now
    it->puton = true;
    it->curState = 0;
    itemsbar()->unseat(*it);
    itemsbar()->hideSelection();
    // Free the slot the item held, and only that one.
    if (it->itembar_i >= 1 && it->itembar_i <= ItemsBar::kSlots && myArray[it->itembar_i - 1] == 1)
        myArray[it->itembar_i - 1] = 0;
}

void MainGame::hideIfFound(Clip& viewClip) const {
    if (found(viewClip.name())) viewClip.setVisible(false);
}

void MainGame::addThing(Clip& thing) {
    things_.push_back(thing.weak_from_this());
}

void MainGame::refreshThings() {
    // A thing's new frame may build or remove others: walk a snapshot, and forget the gone.
    auto live = things_;
    for (auto& weak : live)
        if (auto t = weak.lock()) {
            auto* thing = dynamic_cast<Thing*>(t.get());
            if (thing && !thing->removed()) thing->refresh();
        }
    things_.erase(std::remove_if(things_.begin(), things_.end(),
                                 [](const std::weak_ptr<Clip>& w) {
                                     auto t = w.lock();
                                     return !t || t->removed();
                                 }),
                  things_.end());
}

}  // namespace fc
