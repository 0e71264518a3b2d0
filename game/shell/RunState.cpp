/*
 * Turns the root's state into JSON for the save store and back. After an event, afterEvent notes
 * the chamber's time, compares a cheap fingerprint, then the full body, and writes only when
 * something other than time or score moved; saveNow skips the comparison. On the way back, restore
 * checks each chamber by itself and puts in only those that pass whole, and resumeChamber later
 * sets the clock and score going again. The three members chambers_, written_ and over_ decide
 * whether anything is written at all.
 */
#include "RunState.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "ItemCatalogue.h"
#include "ItemsBar.h"
#include "MainGame.h"
#include "RunFields.h"
#include "Stage.h"

using nlohmann::json;

namespace fc {

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// Returns a reference so that restoreChamber can assign through it; a level other than 1 to 3
// lands on lv4_time, so callers pass 1 to 4 only.
std::uint32_t& finishedSeconds(MainGame& r, int level) {
    return level == 1 ? r.lv1_time : level == 2 ? r.lv2_time : level == 3 ? r.lv3_time : r.lv4_time;
}

// Refuses fractions, even 3.0, since only JSON integers pass. `out` may be written although the
// answer is false, so it counts only after true.
bool inRange(const json& v, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    if (!v.is_number_integer()) return false;
    // Must come before the signed read: 18446744073709551615 would turn into -1 there and pass as
    // a score.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(kInt32Max)) return false;
    out = v.get<std::int64_t>();
    return out >= lo && out <= hi;
}

std::string rangeText(std::int64_t lo, std::int64_t hi) {
    return "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
}

// The kept form of a field's value.
json fieldValue(const RunField& f) {
    // Angles are rounded because a turn may end a hair off: 89.9999 is kept as 90, which the
    // multiple-of-90 check accepts on return. Of 40 symbols the first 8 are cut and the last 32
    // stay.
    switch (f.kind) {
        case RunField::Kind::Angle:
            return std::int64_t(std::llround(*f.angle));
        case RunField::Kind::Symbols: {
            const std::string& s = *f.text;
            return s.size() > std::size_t(f.hi) ? s.substr(s.size() - std::size_t(f.hi)) : s;
        }
        default:
            return *f.number;
    }
}

// Why `v` cannot be the field's value, or "".
std::string fieldProblem(const RunField& f, const json& v) {
    std::int64_t n = 0;
    switch (f.kind) {
        case RunField::Kind::Symbols: {
            if (!v.is_string()) return "is not a text";
            const std::string& s = v.get_ref<const std::string&>();
            if (s.size() > std::size_t(f.hi)) return "is longer than " + std::to_string(f.hi);
            if (s.find_first_not_of(kSymbolChars) != std::string::npos)
                return "holds a symbol no button has";
            return "";
        }
        case RunField::Kind::Angle:
            // The remainder keeps the sign of the angle, so -270 gives 0 and passes, while -45
            // gives -45 and is refused.
            if (!inRange(v, f.lo, f.hi, n) || n % 90 != 0)
                return "is not a quarter turn from " + std::to_string(f.lo) + " to " +
                       std::to_string(f.hi);
            return "";
        default:
            if (!inRange(v, f.lo, f.hi, n)) return "is not " + rangeText(f.lo, f.hi);
            return "";
    }
}

// Call only with a value that fieldProblem accepted: the conversions here throw on a wrong type.
void setField(const RunField& f, const json& v) {
    switch (f.kind) {
        case RunField::Kind::Symbols:
            *f.text = v.get<std::string>();
            break;
        case RunField::Kind::Angle:
            *f.angle = double(v.get<std::int64_t>());
            break;
        default:
            *f.number = int(v.get<std::int64_t>());
    }
}

bool itemOfLevel(const std::string& name, int level) {
    return pickupLang(name) != 0 && itemLevel(name) == level;
}

}  // namespace

RunState::RunState(MainGame& root) : root_(root) {}
RunState::~RunState() = default;

// The range test comes first because the level is used as an index; element 0 of chambers_ stays
// unused.
bool RunState::entered(int level) const {
    return level >= 1 && level <= 4 && chambers_[std::size_t(level)].entered;
}

bool RunState::reopens(int level) const {
    return entered(level) && chambers_[std::size_t(level)].restored;
}

// Leaves out ms, score and lastScoreMs, which write adds later; with them in, every tick of the
// clock would look like a change.
json RunState::body() const {
    MainGame& r = root_;
    json b = json::object();
    b["version"] = kVersion;
    b["mute"] = r.mute_i;
    b["hints"] = r.hintsUsed;
    json chambers = json::object();
    std::vector<RunField> fields = runFields(r);
    for (int level = 1; level <= 4; ++level) {
        if (!entered(level)) continue;
        json c = json::object();
        json values = json::object();
        for (const RunField& f : fields)
            if (f.level == level) values[f.name] = fieldValue(f);
        c["fields"] = std::move(values);
        // Made as arrays from the start, because an empty list would otherwise be stored as null
        // and restoreChamber would refuse the chamber.
        json held = json::array(), used = json::array();
        for (auto& entry : kItemCatalogue) {
            std::string name(entry.name);
            if (itemLevel(name) != level) continue;
            ItemMc* it = r.item(name);
            if (!it) continue;
            // The used mark is tested first since a used item also has finds at 1 after a restore;
            // the other order would put it back into the bar.
            if (it->puton)
                used.push_back(name);
            else if (it->finds == 1)
                held.push_back(json::array({name, it->itembar_i}));
        }
        c["held"] = std::move(held);
        c["used"] = std::move(used);
        c["seconds"] = finishedSeconds(r, level);
        chambers[std::to_string(level)] = std::move(c);
    }
    b["chambers"] = std::move(chambers);
    return b;
}

// Does something only while the root stands on a chamber's frame. It also ends the restored state,
// so reopens and resumeChamber must be asked before the first call made inside the chamber.
void RunState::noteTime() {
    MainGame& r = root_;
    for (int level = 1; level <= 4; ++level) {
        if (r.currentFrame() != MainGame::levelFrame(level)) continue;
        Chamber& c = chambers_[std::size_t(level)];
        c.entered = true;
        c.restored = false;
        // Clock arithmetic is modulo 2^32, like the clock itself.
        c.ms = std::int64_t(std::uint32_t(r.clock() - r.startTime));
        c.score = r.scr;
        // Read as signed because the last points may lie before the chamber's start: 1000 ms
        // earlier gives -1000 instead of some four billion.
        c.lastScoreMs = std::int64_t(std::int32_t(r.lastTime - r.startTime));
    }
}

// Each call makes the present state the new basis of comparison, so a second call with no change
// between answers true.
bool RunState::sameAsLastEvent() {
    // Everything the kept run is made of, as plain numbers: far cheaper to gather after every
    // event than the run itself, which is only made when one of them moved.
    MainGame& r = root_;
    std::vector<std::int64_t>& now = fingerprint_[0];
    std::string& symbols = symbols_[0];
    now.clear();
    now.push_back(r.mute_i);
    now.push_back(r.hintsUsed);
    for (int level = 1; level <= 4; ++level) {
        now.push_back(entered(level));
        now.push_back(finishedSeconds(r, level));
    }
    for (const RunField& f : runFields(r))
        if (f.number)
            now.push_back(*f.number);
        else if (f.angle)
            now.push_back(std::llround(*f.angle));
        else
            symbols = *f.text;
    if (ItemsBar* bar = r.itemsbar())
        for (auto& c : bar->children())
            if (auto* it = dynamic_cast<ItemMc*>(c.get())) {
                now.push_back(it->finds);
                now.push_back(it->puton);
                now.push_back(it->itembar_i);
            }
    bool same = now == fingerprint_[1] && symbols == symbols_[1];
    // Swapping keeps the new values as the last ones and lets the older vector's memory be reused
    // at the next event.
    std::swap(fingerprint_[0], fingerprint_[1]);
    std::swap(symbols_[0], symbols_[1]);
    return same;
}

void RunState::afterEvent() {
    if (over_) return;
    noteTime();
    bool any = false;
    for (int level = 1; level <= 4; ++level) any = any || entered(level);
    // A mute switch away from 1 is worth keeping even before any chamber is entered.
    if (!any && root_.mute_i == 1 && !written_) return;  // nothing to keep yet
    if (sameAsLastEvent() && written_) return;
    json b = body();
    // The fingerprint can move without the body moving, as when a 33rd press of the same symbol
    // leaves the kept 32 alike, or at the first event after a restore.
    if (written_ && *written_ == b) return;
    write(b);
}

// Time alone never makes afterEvent write, so this brings the stored clock up to date. Without an
// earlier write or restore there is no run to update.
void RunState::saveNow() {
    if (over_ || !written_) return;
    noteTime();
    write(body());
}

void RunState::write(const json& b) {
    json out = b;
    for (auto& [key, section] : out["chambers"].items()) {
        // The keys are the "1" to "4" that body made, so the conversion cannot fail.
        const Chamber& c = chambers_[std::size_t(std::stoi(key))];
        section["ms"] = c.ms;
        section["score"] = c.score;
        section["lastScoreMs"] = c.lastScoreMs;
    }
    // `b` may be *written_ itself, as in restore: the copy is made before the old object is freed,
    // and `b` must not be read after this line.
    written_ = std::make_unique<json>(b);
    root_.storeWrite(kKey, out.dump());
}

void RunState::forget() {
    chambers_ = {};
    written_.reset();
    over_ = false;
    root_.solc().erase(kKey);
    root_.solc().flush();
}

void RunState::finish() {
    forget();
    // Set after forget, which clears it; from here afterEvent and saveNow do nothing until restore
    // or forget runs.
    over_ = true;
}

void RunState::resumeChamber(int level) {
    // Only a chamber brought back from the save goes on with its score and time; entered again
    // within a session, a chamber starts its score and timer afresh, as the rules say.
    if (!reopens(level)) return;
    const Chamber& c = chambers_[std::size_t(level)];
    MainGame& r = root_;
    r.scr = std::int32_t(c.score);
    r.scoreText = "Score\xEF\xBC\x9A" + std::to_string(r.scr);
    // Puts the start into the past by the time already spent: at clock 1000000 with 90000 ms kept,
    // the start is 910000, and points last given at 60000 put lastTime at 970000.
    r.startTime = r.clock() - std::uint32_t(c.ms);
    r.lastTime = r.startTime + std::uint32_t(std::int32_t(c.lastScoreMs));
}

std::string RunState::restoreChamber(int level, const json& s) {
    if (!s.is_object()) return "is not a record";
    // The pointers gathered in `values` lead into `s`, which therefore has to outlive this call's
    // second half.
    MainGame& r = root_;
    // Everything is checked before anything is put back.
    std::vector<std::pair<RunField, const json*>> values;
    if (auto it = s.find("fields"); it != s.end()) {
        if (!it->is_object()) return "has fields that are not a record";
        for (const RunField& f : runFields(r)) {
            if (f.level != level) continue;
            auto v = it->find(f.name);
            if (v == it->end()) continue;  // an older build's run: the field starts fresh
            std::string why = fieldProblem(f, *v);
            if (!why.empty()) return "field '" + std::string(f.name) + "' " + why;
            values.push_back({f, &*v});
        }
    }
    std::vector<std::pair<std::string, int>> held;
    std::set<std::string> heldNames, usedNames;
    std::set<int> slots;
    if (auto it = s.find("held"); it != s.end()) {
        if (!it->is_array()) return "has held items that are not a list";
        for (auto& e : *it) {
            std::int64_t slot = 0;
            if (!e.is_array() || e.size() != 2 || !e[0].is_string() ||
                !inRange(e[1], 1, ItemsBar::kSlots, slot))
                return "has a held item that is not a name and a slot from 1 to 12";
            std::string name = e[0].get<std::string>();
            // A known item of another chamber makes the section inconsistent and refuses it, while
            // an unknown name is skipped below before its slot is taken.
            if (itemLevel(name) != level && pickupLang(name) != 0)
                return "holds '" + name + "' of another chamber";
            if (!itemOfLevel(name, level)) continue;  // no such item in this build
            if (!heldNames.insert(name).second) return "holds '" + name + "' in two slots";
            if (!slots.insert(int(slot)).second)
                return "holds two items in slot " + std::to_string(slot);
            held.push_back({name, int(slot)});
        }
    }
    if (auto it = s.find("used"); it != s.end()) {
        if (!it->is_array()) return "has used items that are not a list";
        for (auto& e : *it) {
            if (!e.is_string()) return "has a used item that is not a name";
            std::string name = e.get<std::string>();
            if (itemLevel(name) != level && pickupLang(name) != 0)
                return "uses up '" + name + "' of another chamber";
            if (!itemOfLevel(name, level)) continue;
            // Works because the held list was read first. A name repeated in the used list does no
            // harm; the set keeps it once.
            if (heldNames.count(name)) return "holds '" + name + "', which is also used up";
            usedNames.insert(name);
        }
    }
    Chamber c;
    c.entered = true;
    c.restored = true;
    struct Number {
        const char* key;
        std::int64_t lo, hi;
        std::int64_t* out;
    };
    std::int64_t seconds = 0;
    const Number numbers[] = {{"ms", 0, kInt32Max, &c.ms},
                              {"score", kInt32Min, kInt32Max, &c.score},
                              {"lastScoreMs", kInt32Min, kInt32Max, &c.lastScoreMs},
                              {"seconds", 0, kInt32Max, &seconds}};
    // A missing key leaves its number at 0. A failed check may have written into `c`, but that is
    // a local and is dropped with the return.
    for (const Number& n : numbers) {
        auto it = s.find(n.key);
        if (it == s.end()) continue;
        if (!inRange(*it, n.lo, n.hi, *n.out))
            return "'" + std::string(n.key) + "' is not " + rangeText(n.lo, n.hi);
    }

    // No refusal is possible from here on, so the root gets the whole section or nothing of it.
    for (auto& [f, v] : values) setField(f, *v);
    for (auto& [name, slot] : held)
        if (ItemMc* it = r.item(name)) {
            it->finds = 1;
            it->puton = false;
            it->itembar_i = slot;
        }
    for (auto& name : usedNames)
        if (ItemMc* it = r.item(name)) {
            it->finds = 1;
            it->puton = true;
        }
    finishedSeconds(r, level) = std::uint32_t(seconds);
    chambers_[std::size_t(level)] = c;
    return "";
}

void RunState::restore() {
    chambers_ = {};
    written_.reset();
    over_ = false;
    auto kept = root_.storeText(kKey);
    if (!kept) return;
    Log& log = root_.stage().services().log;
    auto drop = [&](const std::string& why) {
        log.warn("saved run " + why + "; it is dropped and the chambers start fresh");
        root_.solc().erase(kKey);
        root_.solc().flush();
    };
    // Parsing without exceptions: broken text comes back as a discarded value, tested next.
    json j = json::parse(*kept, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return drop("is damaged");
    std::int64_t version = 0;
    auto v = j.find("version");
    if (v == j.end() || !inRange(*v, 1, kInt32Max, version)) return drop("has no version");
    if (version > kVersion) return drop("is of a newer version (" + std::to_string(version) + ")");
    std::string problems;
    auto note = [&](const std::string& p) { problems += (problems.empty() ? "" : "; ") + p; };
    if (auto m = j.find("mute"); m != j.end()) {
        std::int64_t mute = 0;
        if (inRange(*m, 1, 2, mute)) {
            // The two sound fields go together: 1 means isplay is true, 2 means false.
            root_.mute_i = int(mute);
            root_.isplay = mute == 1;
        } else {
            note("the mute switch is not 1 or 2");
        }
    }
    if (auto h = j.find("hints"); h != j.end()) {
        std::int64_t hints = 0;
        if (inRange(*h, 0, kInt32Max, hints))
            root_.hintsUsed = int(hints);
        else
            note("the count of hints used is out of range");
    }
    if (auto cs = j.find("chambers"); cs != j.end()) {
        if (!cs->is_object()) return drop("has chambers that are not a record");
        for (int level = 1; level <= 4; ++level) {
            auto s = cs->find(std::to_string(level));
            if (s == cs->end()) continue;
            // A refused chamber is only noted, and the others are still read.
            std::string why = restoreChamber(level, *s);
            if (!why.empty()) note("chamber " + std::to_string(level) + " " + why);
        }
    }
    // Taken from the root, not from the stored text, so afterEvent compares with what was really
    // put back.
    written_ = std::make_unique<json>(body());
    if (problems.empty()) return;
    log.warn("saved run: " + problems + "; what is wrong is dropped and starts fresh");
    // Written at once so that the next start does not meet the same bad parts and warn again.
    write(*written_);
}

}  // namespace fc
