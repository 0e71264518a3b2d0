/*
 * Drives a game by weighted dice: each step rolls for a kind of event, and most events gather the
 * clips that could take a click, shuffle them and try a few until one lands. The choices, the
 * waits and the game's random hook all draw on one generator, so an added or reordered draw shifts
 * everything after it for the same seed.
 */
#include "RandomPlay.h"

#include <algorithm>
#include <cstdlib>

#include "ItemCatalogue.h"
#include "ItemMc.h"

namespace fc {

namespace {

// The paths (below `base`) of visible clips with a click handler.
void clickables(Clip& c, const std::string& path, std::vector<std::string>& out) {
    // A hidden or mouse-disabled clip cuts off its whole subtree, while mouseChildren off cuts
    // only what lies below the clip. Unnamed children are passed over with their descendants,
    // since a path cannot address them.
    if (!c.visible() || !c.mouseEnabled()) return;
    if (c.hasClickHandler()) out.push_back(path);
    if (!c.mouseChildren()) return;
    for (auto& child : c.children())
        if (!child->name().empty())
            clickables(*child, path.empty() ? child->name() : path + "/" + child->name(), out);
}

}  // namespace

int runSize(const char* name, int fallback) {
    const char* v = std::getenv(name);
    // atoi gives 0 for text that is no number, so "abc", "0" and "-5" fall back just as an unset
    // variable does.
    return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

RandomPlay::RandomPlay(HeadlessGame& g, unsigned seed, std::vector<int> levels)
    : g_(g), rng_(seed), levels_(std::move(levels)) {
    // The random codes of the run follow the seed too.
    g_.root().random = [this] { return std::uniform_real_distribution<double>(0, 1)(rng_); };
    // Must follow the hook above, so that numbers drawn through it here come from rng_. The hook
    // holds this object's address, so the object has to stay in place while the game can draw.
    g_.root().init_v();
}

int RandomPlay::level() const {
    int f = g_.root().currentFrame();
    return f >= MainGame::levelFrame(1) && f <= MainGame::levelFrame(4) ? f - 9 : 0;
}

std::vector<std::string> RandomPlay::held(MainGame& r, int level) {
    std::vector<std::string> out;
    std::string prefix = "g" + std::to_string(level) + "_";
    for (auto& c : kItemCatalogue) {
        std::string name(c.name);
        if (name.rfind(prefix, 0) == 0 && r.found(name) && !r.usedUp(name)) out.push_back(name);
    }
    return out;
}

int RandomPlay::depth(MainGame& r, int level) {
    int d = 0;
    std::string prefix = "g" + std::to_string(level) + "_";
    for (auto& c : kItemCatalogue) {
        std::string name(c.name);
        // found and usedUp each add one, so an item for which both hold counts two.
        if (name.rfind(prefix, 0) == 0) d += r.found(name) + r.usedUp(name);
    }
    return d;
}

void RandomPlay::clickSomething(const std::string& under) {
    Clip* base = under.empty() ? g_.stage->root() : g_.find(under);
    if (!base) return;
    std::vector<std::string> paths;
    clickables(*base, under, paths);
    std::shuffle(paths.begin(), paths.end(), rng_);
    // Like a player, mostly take an item that lies in view first.
    if (std::uniform_int_distribution<int>(0, 3)(rng_) != 0)
        std::stable_partition(paths.begin(), paths.end(), [this](const std::string& p) {
            std::string name = p.substr(p.rfind('/') + 1);
            return p.rfind("itemsbar/", 0) != 0 && g_.root().item(name) && !g_.root().found(name);
        });
    // A listed clip may still refuse its click, so up to six are tried; the event can end without
    // one landing.
    for (std::size_t i = 0; i < paths.size() && i < 6; ++i)
        if (g_.click(paths[i])) return;
}

void RandomPlay::useAnItem() {
    auto items = held(g_.root(), level());
    if (items.empty()) return;
    const std::string& item = pick(items);
    if (!g_.root().isSelected(item)) g_.click("itemsbar/" + item);
    clickSomething(g_.scene());
}

void RandomPlay::viewerCombine() {
    auto items = held(g_.root(), level());
    if (items.empty()) return;
    if (!g_.doubleClick("itemsbar/" + pick(items))) return;
    g_.advance(600);
    const std::string& other = pick(items);
    if (!g_.root().isSelected(other)) g_.click("itemsbar/" + other);
    clickSomething("viewmc/itemsmc");
    // One time in four the viewer is left open for later events to meet.
    if (std::uniform_int_distribution<int>(0, 3)(rng_) != 0) g_.click("viewmc/closebtn");
}

void RandomPlay::leaveAndReturn() {
    g_.click("menubtn");
    int to = pick(levels_);
    if (std::uniform_int_distribution<int>(0, 1)(rng_) == 0) {
        g_.click("menumc/loadbtn");
    } else {
        g_.click("menumc/backbtn");
        g_.click("startbtn");
    }
    g_.click("mc_levels/l" + std::to_string(to));
}

void RandomPlay::step() {
    // A play held to some levels keeps every level open, as a finished game would: a deleted
    // save would otherwise lock them and hold the play in the first chamber.
    if (levels_.size() < 4) g_.store->values["level_ok"] = std::int64_t{4};
    // In an allowed level, 55% are scene clicks, 20% item uses, 8% viewer, 2% leaving and 15%
    // clicks anywhere: 74 uses an item, 75 opens the viewer.
    int roll = std::uniform_int_distribution<int>(0, 99)(rng_);
    int at = level();
    if (at == 0)
        clickSomething("");
    else if (std::find(levels_.begin(), levels_.end(), at) == levels_.end())
        leaveAndReturn();  // wandered into a level not its own
    else if (roll < 55)
        clickSomething(g_.scene());
    else if (roll < 75)
        useAnItem();
    else if (roll < 83)
        viewerCombine();
    else if (roll < 85)
        leaveAndReturn();
    else
        clickSomething("");
    g_.advance(std::uniform_int_distribution<int>(0, 400)(rng_));
}

}  // namespace fc
