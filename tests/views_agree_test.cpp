// What a player sees agrees with itself. Each chamber is played step by step by its plan (the
// soft-lock hunt's player); after each step every view of the chamber is built afresh, as a
// player coming back would see it, and checked:
// - every thing (a symbol of class "Thing") shows the state its state function gives, so a
//   thing placed in several views shows the same frame in each;
// - a wall changes with the game's state only through things and the items lying in it: any
//   other part of a wall that looks different from the chamber's start is an overlay of its
//   own that repeats (and can contradict) a close-up;
// - an item lying in a view is drawn with the item's own picture.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ItemCatalogue.h"
#include "SceneBase.h"
#include "Thing.h"
#include "ThingStates.h"
#include "softlock/Solver.h"

using namespace fc;

namespace {

bool isItem(const std::string& name) {
    for (auto& c : kItemCatalogue)
        if (name == c.name) return true;
    return false;
}

bool isWall(const std::string& label) {
    for (const char* w : SceneBase::kWalls)
        if (label == w) return true;
    return false;
}

// How one part of a view looks: shown or not, its frame, its picture or text.
struct Look {
    bool shown = true;
    int frame = 1;
    std::string drawn;
    bool operator==(const Look& o) const {
        return shown == o.shown && frame == o.frame && drawn == o.drawn;
    }
};

class ViewsAgree : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        g.store->values["level_ok"] = std::int64_t{4};
        for (auto& p : levelPlans())
            if (p.level == GetParam()) plan = &p;
        ASSERT_NE(plan, nullptr);
        ASSERT_TRUE(g.enterLevel(GetParam()));
        scene = g.scene();
    }

    SceneBase& sceneClip() { return *g.find(scene)->as<SceneBase>(); }

    std::vector<std::string> views() {
        std::vector<std::string> v;
        for (auto& [label, frame] : sceneClip().symbol()->labels) v.push_back(label);
        return v;
    }

    // Walks the parts of the view on screen. Things and lying items are checked on their own
    // and their insides left out of the wall's looks; a clip that plays (a flame, a wheel
    // turning) is looked at only as shown or not, since its frame follows the clock.
    void walk(const Clip& c, const std::string& path, bool shown,
              std::map<std::string, Look>& looks, const std::string& where) {
        for (std::size_t i = 0; i < c.children().size(); ++i) {
            const Clip& k = *c.children()[i];
            std::string p = path + "/" + (k.name().empty() ? "#" + std::to_string(i) : k.name());
            bool on = shown && k.visible();
            if (auto* thing = dynamic_cast<const Thing*>(&k)) {
                if (on) checkThing(*thing, where + " " + p);
                looks[p] = {on, 0, "thing"};
                continue;
            }
            if (isItem(k.name())) {
                if (on) checkItemPicture(k, where + " " + p);
                continue;
            }
            Look look{on, k.playing() ? 0 : k.currentFrame(), ""};
            if (k.art()) look.drawn = k.art()->id;
            if (k.kind() == Clip::Kind::Text) look.drawn = k.text();
            looks[p] = look;
            if (!k.playing()) walk(k, p, on, looks, where);
        }
    }

    void checkThing(const Thing& t, const std::string& where) {
        const std::string& name = t.symbol()->name;
        if (!thingStates().has(name)) {
            faults.insert(where + ": thing '" + name + "' has no state function");
            return;
        }
        std::string state = thingStates().stateOf(name, g.root());
        int want = t.frameOfState(state);
        if (t.currentFrame() != want)
            faults.insert(where + ": thing '" + name + "' shows frame " +
                          std::to_string(t.currentFrame()) + ", its state '" + state +
                          "' is frame " + std::to_string(want));
    }

    void checkItemPicture(const Clip& c, const std::string& where) {
        std::string own = "items/" + c.name(), large = "items/large/" + c.name();
        std::set<std::string> drawn;
        collectPictures(c, drawn);
        for (auto& id : drawn)
            if (id != own && id != large)
                faults.insert(where + ": the lying item is drawn with '" + id + "', not '" + own +
                              "'");
    }

    static void collectPictures(const Clip& c, std::set<std::string>& out) {
        if (c.art()) out.insert(c.art()->id);
        for (auto& k : c.children()) collectPictures(*k, out);
    }

    // Every view built afresh: walls' looks against the chamber's start, things and lying items
    // checked as they are met.
    void visitAll(const std::string& after) {
        for (auto& label : views()) {
            sceneClip().show(label);
            g.advance(50);
            std::map<std::string, Look> looks;
            walk(sceneClip(), label, true, looks, "after '" + after + "', view " + label);
            if (!isWall(label)) continue;
            auto& start = wallsAtStart[label];
            if (start.empty()) {
                start = looks;
                continue;
            }
            for (auto& [path, look] : looks) {
                auto it = start.find(path);
                if (it == start.end() || !(it->second == look))
                    overlays.emplace(path,
                                     "changes with the state but is not a thing (first "
                                     "after '" +
                                         after + "')");
            }
            for (auto& [path, look] : start)
                if (!looks.count(path))
                    overlays.emplace(path, "goes with the state but is not a thing (first after '" +
                                               after + "')");
        }
    }

    HeadlessGame g;
    const LevelPlan* plan = nullptr;
    std::string scene;
    std::map<std::string, std::map<std::string, Look>> wallsAtStart;
    std::set<std::string> faults;
    std::map<std::string, std::string> overlays;  // a wall's part -> what it does, first seen
};

TEST_P(ViewsAgree, EveryThingShowsOneStateInEveryViewAfterEveryStep) {
    visitAll("the start");
    Solver solver(g, *plan);
    std::string fault;
    const std::vector<ChamberStep>& steps = chamberSteps(plan->level);
    for (std::size_t round = 0; round + 1 < steps.size(); ++round) {
        std::vector<bool> before;
        for (auto& s : steps) before.push_back(s.done(g.root()));
        ASSERT_TRUE(solver.headStart(1, fault)) << fault;
        std::string taken;
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (!before[i] && steps[i].done(g.root())) taken = steps[i].name;
        if (taken.empty()) break;  // only the exit is left
        ASSERT_TRUE(solver.settle());
        visitAll(taken);
    }
    // A part that changes is listed, not each of its own parts after it.
    std::string last = "\x01";
    for (auto& [path, what] : overlays) {
        if (path.rfind(last + "/", 0) == 0) continue;
        faults.insert("wall " + path + " " + what);
        last = path;
    }
    std::string list;
    for (auto& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " disagreements:" << list;
}

INSTANTIATE_TEST_SUITE_P(Chambers, ViewsAgree, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Chamber" + std::to_string(info.param); });

}  // namespace

namespace {

void picturesOf(const Content& content, const Placement& p, std::set<std::string>& out, int depth) {
    if (p.kind == Placement::Kind::Picture) out.insert(p.ref);
    if (p.kind != Placement::Kind::Symbol || depth > 8) return;
    if (const Symbol* s = content.symbol(p.ref))
        for (auto& k : s->children) picturesOf(content, k, out, depth + 1);
}

}  // namespace

// Wherever an item is placed under its own name (lying in a view, flying, in the bar, in the
// viewer), it is drawn with its own picture, so it looks the same everywhere.
TEST(ItemsLookTheSame, EveryPlacementNamedAfterAnItemDrawsTheItemsPicture) {
    HeadlessGame g;
    const Content& content = g.stage->content();
    std::set<std::string> faults;
    for (auto& [name, symbol] : content.symbols)
        for (auto& p : symbol.children) {
            if (!isItem(p.name)) continue;
            std::set<std::string> drawn;
            picturesOf(content, p, drawn, 0);
            // An item that changes (a key polished) has a picture per look: "<item>_<look>".
            auto own = [&](const std::string& id, const std::string& folder) {
                std::string base = folder + p.name;
                return id == base || id.rfind(base + "_", 0) == 0;
            };
            for (auto& id : drawn)
                if (!own(id, "items/") && !own(id, "items/large/"))
                    faults.insert(name + "/" + p.name + " is drawn with '" + id + "'");
        }
    std::string list;
    for (auto& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " items drawn otherwise:" << list;
}
