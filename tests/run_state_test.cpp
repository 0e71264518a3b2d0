// The run inside the chambers survives a quit: what a restart brings back equals what was
// left, for every step of every chamber's plan, and the chamber can still be finished. A
// kept run that is damaged, foreign or inconsistent is dropped alone, with one console line.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <tuple>

#include "FileStore.h"
#include "ItemCatalogue.h"
#include "ItemMc.h"
#include "RunFields.h"
#include "RunState.h"
#include "SceneBase.h"
#include "TempDir.h"
#include "softlock/Solver.h"

using namespace fc;

namespace {

// What a player would find again in a chamber.
struct Kept {
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::tuple<std::string, int, bool, int>> items;  // name, finds, used, slot
    std::string view;
    std::int32_t score = 0;
    std::uint32_t ms = 0;
    int mute = 1;
    bool operator==(const Kept&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Kept& k) {
    os << "view " << k.view << ", score " << k.score << ", ms " << k.ms << ", mute " << k.mute;
    for (auto& [n, v] : k.fields) os << ", " << n << "=" << v;
    for (auto& [n, f, u, s] : k.items)
        if (f) os << ", " << n << (u ? " used" : " in " + std::to_string(s));
    return os;
}

// With `codes` false the random codes are left out (two fresh runs draw their own).
Kept keptIn(HeadlessGame& g, int level, bool codes = true) {
    Kept k;
    MainGame& r = g.root();
    for (const RunField& f : runFields(r)) {
        if (f.level != level || (!codes && f.kind == RunField::Kind::Code)) continue;
        std::string v =
            f.number  ? std::to_string(*f.number)
            : f.angle ? std::to_string(*f.angle)
                      : f.text->substr(f.text->size() - std::min<std::size_t>(f.text->size(), 32));
        k.fields.push_back({f.name, v});
    }
    for (auto& c : kItemCatalogue) {
        std::string name(c.name);
        if (itemLevel(name) != level) continue;
        ItemMc* it = r.item(name);
        bool held = it->finds == 1 && !it->puton;
        k.items.push_back({name, it->finds, it->puton, held ? it->itembar_i : 0});
        if (held) {
            EXPECT_TRUE(it->visible()) << name << " is held but not in the bar";
        }
    }
    k.view = g.view();
    k.score = r.scr;
    k.ms = r.clock() - r.startTime;
    k.mute = r.mute_i;
    return k;
}

// The store as a restart finds it: what reached the disk.
std::shared_ptr<MemoryStore> afterQuit(HeadlessGame& g) {
    auto s = std::make_shared<MemoryStore>();
    s->values = g.store->flushed;
    return s;
}

SceneBase& sceneOf(HeadlessGame& g) {
    return *g.find(g.scene())->as<SceneBase>();
}

}  // namespace

TEST(RunState, EveryStepOfEveryChamberIsFoundAgainAfterAQuitAndCanBeFinished) {
    ASSERT_FALSE(levelPlans().empty());
    for (const LevelPlan& plan : levelPlans()) {
        HeadlessGame g;
        g.store->values["level_ok"] = std::int64_t{4};
        ASSERT_TRUE(g.enterLevel(plan.level));
        if (plan.level == 2) {  // a muted run comes back muted
            ASSERT_TRUE(g.click("menubtn") && g.click("menumc/mubtn"));
            ASSERT_TRUE(g.click("menumc/btn_resume"));
            ASSERT_EQ(g.root().mute_i, 2);
            ASSERT_TRUE(g.click("hintbtn"));  // and the hints used are counted on
            ASSERT_EQ(g.root().hintsUsed, 1);
        }
        Solver s(g, plan);
        for (std::size_t step = 0; step + 1 < plan.steps.size(); ++step) {
            std::string fault;
            ASSERT_TRUE(s.headStart(1, fault)) << fault;
            SCOPED_TRACE("level " + std::to_string(plan.level) + ", after step " +
                         std::to_string(step + 1));
            g.advance(400);
            g.root().run().saveNow();  // what the window's close does
            Kept before = keptIn(g, plan.level);

            HeadlessGame again(afterQuit(g));
            ASSERT_TRUE(again.enterLevel(plan.level));
            Kept after = keptIn(again, plan.level);
            // A close-up only a puzzle leads to opens as the nearest view on its way back.
            before.view = sceneOf(again).reopenable(before.view);
            // The symbol pad starts empty on every visit, a restart's too.
            for (auto* k : {&before, &after})
                k->fields.erase(
                    std::remove_if(
                        k->fields.begin(), k->fields.end(),
                        [](auto& f) { return f.first == "g3_btn_lt" || f.first == "g3_sybs"; }),
                    k->fields.end());
            EXPECT_EQ(after, before);
            EXPECT_EQ(again.root().hintsUsed, g.root().hintsUsed);
            EXPECT_FALSE(again.stage->inputBlocked());
            EXPECT_EQ(again.audio.playing() == nullptr, after.mute == 2) << "music as left";
            EXPECT_TRUE(again.log.lines.empty()) << again.log.lines.front();
            EXPECT_TRUE(Solver(again, plan).finish(fault)) << fault;
        }
    }
}

namespace {

const StoreValue kLevelOk = std::int64_t{3};

// A run with progress in the first three chambers, as the store holds it after a quit.
std::shared_ptr<MemoryStore> keptRun() {
    HeadlessGame g;
    g.store->values["level_ok"] = kLevelOk;
    for (const LevelPlan& plan : levelPlans()) {
        if (plan.level > 3) break;
        EXPECT_TRUE(g.enterLevel(plan.level));
        std::string fault;
        EXPECT_TRUE(Solver(g, plan).headStart(int(plan.steps.size()) / 2, fault)) << fault;
    }
    g.root().run().saveNow();
    return afterQuit(g);
}

// What each of the first three chambers shows when entered after a start on `store`.
std::vector<Kept> chambersFound(std::shared_ptr<MemoryStore> store, bool codes,
                                std::vector<std::string>* log = nullptr) {
    HeadlessGame g(std::move(store));
    std::vector<Kept> out;
    for (int level = 1; level <= 3; ++level) {
        EXPECT_TRUE(g.enterLevel(level));
        out.push_back(keptIn(g, level, codes));
    }
    if (log) *log = g.log.lines;
    return out;
}

}  // namespace

// Each bad run state costs what is wrong and nothing else: one console line, the unlocked
// chambers kept, a bad chamber fresh and the others as they were.
TEST(RunState, ABadRunStateIsDroppedWithOneLineAndNeverCostsAnUnlockedChamber) {
    using nlohmann::json;
    auto good = keptRun();
    const std::string text = std::get<std::string>(good->values.at(RunState::kKey));
    const json j = json::parse(text);
    ASSERT_FALSE(j["chambers"]["1"]["held"].empty()) << text;
    std::vector<Kept> restored = chambersFound(good, false);
    auto fresh = std::make_shared<MemoryStore>();
    fresh->values["level_ok"] = kLevelOk;
    std::vector<Kept> empty = chambersFound(fresh, false);
    ASSERT_NE(restored[0], empty[0]);

    using Edit = std::function<void(json&)>;
    struct Case {
        const char* what;
        std::string raw;  // the stored text, when it is not an edit of the good one
        Edit edit;
        std::vector<int> dropped;  // the chambers that start fresh
    };
    auto c1 = [](json& k) -> json& { return k["chambers"]["1"]; };
    const Case cases[] = {
        {"text that is not JSON", "{\"version\": 1, \"chambers\": {", nullptr, {1, 2, 3}},
        {"a list, not a record", "[1, 2, 3]", nullptr, {1, 2, 3}},
        {"no version", "", [](json& k) { k.erase("version"); }, {1, 2, 3}},
        {"a version of a newer build", "", [](json& k) { k["version"] = 99; }, {1, 2, 3}},
        {"chambers that are not a record", "", [](json& k) { k["chambers"] = 7; }, {1, 2, 3}},
        {"a field of the wrong type", "", [&](json& k) { c1(k)["fields"]["arr_i1"] = "3"; }, {1}},
        {"a field out of range", "", [&](json& k) { c1(k)["fields"]["scr_i2"] = 7; }, {1}},
        {"a code outside its range",
         "",
         [](json& k) { k["chambers"]["2"]["fields"]["box_p1"] = 0; },
         {2}},
        {"an angle that is no quarter turn",
         "",
         [](json& k) { k["chambers"]["3"]["fields"]["g3_y2"] = 45; },
         {3}},
        {"symbols no button has",
         "",
         [](json& k) { k["chambers"]["3"]["fields"]["g3_sybs"] = "a<z>"; },
         {3}},
        {"one item in two slots",
         "",
         [&](json& k) {
             json first = c1(k)["held"][0];
             c1(k)["held"].push_back(json::array({first[0], 12}));
         },
         {1}},
        {"two items in one slot",
         "",
         [&](json& k) {
             c1(k)["held"].push_back(json::array({"g1_doorkey", c1(k)["held"][0][1]}));
         },
         {1}},
        {"a held item that is also used up",
         "",
         [&](json& k) { c1(k)["used"].push_back(c1(k)["held"][0][0]); },
         {1}},
        {"a slot outside the bar", "", [&](json& k) { c1(k)["held"][0][1] = 13; }, {1}},
        {"an item of another chamber",
         "",
         [&](json& k) {
             c1(k)["held"].push_back(json::array({"g2_wood", 12}));
         },
         {1}},
        {"a time of the wrong type", "", [&](json& k) { c1(k)["ms"] = "long"; }, {1}},
        {"a chamber that is not a record", "", [](json& k) { k["chambers"]["2"] = 5; }, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = std::make_shared<MemoryStore>(*good);
        if (c.edit) {
            json k = j;
            c.edit(k);
            store->values[RunState::kKey] = k.dump();
        } else {
            store->values[RunState::kKey] = c.raw;
        }
        std::vector<std::string> log;
        std::vector<Kept> found = chambersFound(store, false, &log);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("saved run"), std::string::npos) << log[0];
        EXPECT_EQ(store->values.at("level_ok"), kLevelOk);
        for (int level = 1; level <= 3; ++level) {
            bool dropped = std::find(c.dropped.begin(), c.dropped.end(), level) != c.dropped.end();
            const Kept& expected = dropped ? empty[level - 1] : restored[level - 1];
            EXPECT_EQ(found[level - 1], expected) << "chamber " << level;
        }
    }
}

// A run kept by an older build lacks fields this one keeps, and a newer one may hold names
// this build has not: what is there comes back, the rest starts fresh, nothing is said.
TEST(RunState, AnOlderRunRestoresWhatItCanAndUnknownNamesAreIgnored) {
    using nlohmann::json;
    auto good = keptRun();
    json k = json::parse(std::get<std::string>(good->values.at(RunState::kKey)));
    json& c1 = k["chambers"]["1"];
    c1["fields"].erase("arr_i1");
    c1.erase("score");
    c1["fields"]["a_later_field"] = 4;
    c1["held"].push_back(json::array({"g9_lantern", 12}));
    k["a_later_switch"] = true;
    auto store = std::make_shared<MemoryStore>(*good);
    store->values[RunState::kKey] = k.dump();
    std::vector<std::string> log;
    std::vector<Kept> found = chambersFound(store, true, &log);
    EXPECT_TRUE(log.empty()) << log.front();
    std::vector<Kept> expected = chambersFound(good, true);
    expected[0].fields[0].second = "1";  // arr_i1 as a fresh run has it
    expected[0].score = 0;
    EXPECT_EQ(found, expected);
}

// Closed in the middle of the pickup flight: the item is found and in its slot, input is
// free, and nothing hangs in mid-air.
TEST(RunState, AQuitDuringThePickupFlightRestoresTheItemInItsSlot) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    Solver s(g, levelPlans().front());
    ASSERT_TRUE(s.wall("r2") && s.open("r2guitop", "r2guitop") && s.open("to_guitop", "r2guitop2"));
    ASSERT_TRUE(g.click("mg/R2guitop2/g1_key1"));
    g.advance(100);
    ASSERT_TRUE(g.stage->inputBlocked()) << "the flight is on";

    HeadlessGame again(afterQuit(g));
    ASSERT_TRUE(again.enterLevel(1));
    ItemMc* key = again.root().item("g1_key1");
    EXPECT_EQ(key->finds, 1);
    EXPECT_EQ(key->itembar_i, 1);
    EXPECT_TRUE(key->visible());
    EXPECT_FALSE(again.stage->inputBlocked());
    EXPECT_EQ(again.root().child("g1_key1"), nullptr) << "a key in mid-air";
    EXPECT_EQ(again.view(), "r2guitop2");
    Clip* inView = again.find("mg/R2guitop2/g1_key1");
    EXPECT_TRUE(!inView || !inView->visible()) << "the key is still in the cupboard";
}

// Play again, delete save and the game's end each clear the kept run, and a run that is
// over writes nothing more.
TEST(RunState, PlayAgainDeleteSaveAndTheEndClearTheKeptRun) {
    struct Case {
        const char* what;
        std::function<void(HeadlessGame&)> act;
    };
    const Case cases[] = {
        {"delete save",
         [](HeadlessGame& g) {
             ASSERT_TRUE(g.click("menubtn") && g.click("menumc/loadbtn"));
             ASSERT_TRUE(g.click("mc_levels/delsave"));
             g.frames(3);
         }},
        {"the end of the game and play again",
         [](HeadlessGame& g) {
             g.store->values["level_ok"] = std::int64_t{3};
             ASSERT_TRUE(g.enterLevel(4));
             std::string fault;
             ASSERT_TRUE(Solver(g, levelPlans().back()).finish(fault)) << fault;
             EXPECT_FALSE(g.store->flushed.count(RunState::kKey)) << "cleared at the end";
             g.advance(6000);
             ASSERT_EQ(g.root().currentFrame(), MainGame::kResultsFrame);
             ASSERT_TRUE(g.click("playagain"));
             g.frames(3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessGame g;
        ASSERT_TRUE(g.enterLevel(1));
        std::string fault;
        ASSERT_TRUE(Solver(g, levelPlans().front()).headStart(3, fault)) << fault;
        ASSERT_TRUE(g.store->flushed.count(RunState::kKey));
        c.act(g);
        EXPECT_FALSE(g.store->flushed.count(RunState::kKey));
        HeadlessGame again(afterQuit(g));
        ASSERT_TRUE(again.enterLevel(1));
        auto fresh = HeadlessGame();
        ASSERT_TRUE(fresh.enterLevel(1));
        EXPECT_EQ(keptIn(again, 1, false), keptIn(fresh, 1, false));
    }
}

// A kill in the middle of a save leaves the kept run as it was before the save or after it,
// never a mix: the desktop file is replaced whole.
TEST(RunState, AKillDuringTheWriteLeavesTheOldRunOrTheNew) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    Solver s(g, levelPlans().front());
    std::string fault;
    ASSERT_TRUE(s.headStart(2, fault)) << fault;
    const StoreValue before = g.store->flushed.at(RunState::kKey);
    ASSERT_TRUE(s.headStart(2, fault)) << fault;
    const StoreValue after = g.store->flushed.at(RunState::kKey);
    ASSERT_NE(before, after);

    for (int kill = 0; kill < 12; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        TempDir dir;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t kid = ::fork();
        ASSERT_GE(kid, 0);
        if (kid == 0) {
            CollectingLog log;
            FileStore store(dir.path.string(), "mylocalsave", log);
            store.set("level_ok", kLevelOk);
            for (long i = 0;; ++i) {
                store.set(RunState::kKey, i % 2 ? after : before);
                store.flush();
                if (i == 0) (void)!::write(ready[1], "x", 1);
            }
        }
        ::close(ready[1]);
        char x;
        bool started = ::read(ready[0], &x, 1) == 1;
        ::close(ready[0]);
        // A few saves more, a different number each time, then the kill (the writer never
        // stops by itself, so it is killed whatever happened).
        for (int n = 0; started && n < kill * 40; ++n) (void)!::access(dir.path.c_str(), F_OK);
        ::kill(kid, SIGKILL);
        int status = 0;
        ::waitpid(kid, &status, 0);
        ASSERT_TRUE(started) << "the writer never saved";
        CollectingLog log;
        FileStore store(dir.path.string(), "mylocalsave", log);
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        EXPECT_EQ(store.get("level_ok"), kLevelOk);
        auto kept = store.get(RunState::kKey);
        ASSERT_TRUE(kept);
        EXPECT_TRUE(*kept == before || *kept == after);
    }
}

// A chamber brought back after a quit goes on with its score and its timer where they stood:
// time between the quit and the next start, or on the title, does not count. Entered again
// within a session, a chamber starts its score and timer afresh, as the rules say.
TEST(RunState, TheTimerCountsOnlyTimeSpentInTheChamber) {
    HeadlessGame g;
    ASSERT_TRUE(g.enterLevel(1));
    std::string fault;
    ASSERT_TRUE(Solver(g, levelPlans().front()).headStart(1, fault)) << fault;
    std::uint32_t played = g.root().clock() - g.root().startTime;
    std::int32_t score = g.root().scr;
    ASSERT_GT(score, 0);
    g.root().run().saveNow();

    HeadlessGame again(afterQuit(g));
    again.advance(30000);  // a while on the title
    ASSERT_TRUE(again.enterLevel(1));
    EXPECT_EQ(again.root().clock() - again.root().startTime, played);
    EXPECT_EQ(again.root().scr, score);

    ASSERT_TRUE(again.click("menubtn") && again.click("menumc/loadbtn"));
    again.advance(60000);
    ASSERT_TRUE(again.click("mc_levels/l1"));
    EXPECT_EQ(again.root().clock() - again.root().startTime, 0u);
    EXPECT_EQ(again.root().scr, 0);
}

namespace {
// A store that keeps every state that reached the disk.
struct RecordingStore : MemoryStore {
    void flush() override {
        MemoryStore::flush();
        if (auto it = values.find(RunState::kKey);
            it != values.end() &&
            (writes.empty() || writes.back().at(RunState::kKey) != it->second))
            writes.push_back(values);
    }
    std::vector<std::map<std::string, StoreValue>> writes;
};
}  // namespace

// Closed at any write of a play through, in the middle of a flight, a dial turning or an
// animation that hands over an item: the restart has input free, nothing held in mid-air,
// and the chamber can still be finished.
TEST(RunState, AQuitAtAnyWriteOfAPlayThroughLeavesAChamberThatCanBeFinished) {
    for (const LevelPlan& plan : levelPlans()) {
        auto store = std::make_shared<RecordingStore>();
        store->values["level_ok"] = std::int64_t{4};
        HeadlessGame g(store);
        ASSERT_TRUE(g.enterLevel(plan.level));
        std::string fault;
        ASSERT_TRUE(Solver(g, plan).finish(fault)) << fault;
        ASSERT_GT(store->writes.size(), plan.steps.size());
        for (std::size_t w = 0; w < store->writes.size(); ++w) {
            SCOPED_TRACE("level " + std::to_string(plan.level) + ", write " + std::to_string(w));
            auto disk = std::make_shared<MemoryStore>();
            disk->values = store->writes[w];
            HeadlessGame again(disk);
            ASSERT_TRUE(again.enterLevel(plan.level));
            // A view may hand an item over by itself as it opens (the sword rising from its
            // stone): that flight is the rules', and over in 0.3 s.
            again.advance(400);
            EXPECT_FALSE(again.stage->inputBlocked());
            for (auto& c : kItemCatalogue)
                EXPECT_EQ(again.root().child(std::string(c.name)), nullptr)
                    << c.name << " in mid-air";
            EXPECT_TRUE(again.log.lines.empty()) << again.log.lines.front();
            EXPECT_TRUE(Solver(again, plan).finish(fault)) << fault;
        }
    }
}
