/*
 * Turns JSON text into Symbol records in a Content, and afterwards checks and links them. Each
 * file goes through readSymbolsJson and then parseSymbolsJson, where PlacementParser reads the
 * children of each symbol. finishContent has to follow once the symbols and art are all there,
 * since it expands inlined symbols and checks references between them. Problems are gathered in a
 * ContentErrors list, so one run can report many; exceptions used along the way are caught for the
 * symbol at hand. parseSvgSize stands apart and reads a picture's size from its SVG text.
 */
#include "ContentParse.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

namespace fc {

using nlohmann::json;

namespace {

// Stays in Placement::to until the symbol's frame count is known; parseSymbolsJson then replaces
// it.
constexpr int kToEnd = -1;  // span that runs to the symbol's last frame
// Ranges every number in content must keep to: far past what any drawing needs, and small
// enough that no arithmetic on them can overflow.
constexpr int kMaxFrames = 100000;
constexpr double kMaxCoord = 1e6;
constexpr double kMaxScale = 1e3;
constexpr double kMaxFontSize = 1000;

// A frame number: an integer from 1 to kMaxFrames.
std::optional<int> frameNumber(const json& v) {
    // A number written with a fraction, even 3.0, is refused.
    if (!v.is_number_integer()) return std::nullopt;
    // The range is tested in the type the number is stored in. A huge unsigned value read as
    // signed could turn negative, and casting to int before the test could wrap into range.
    bool fits = v.is_number_unsigned()
                    ? v.get<std::uint64_t>() >= 1 && v.get<std::uint64_t>() <= kMaxFrames
                    : v.get<std::int64_t>() >= 1 && v.get<std::int64_t>() <= kMaxFrames;
    if (!fits) return std::nullopt;
    return static_cast<int>(v.get<std::int64_t>());
}

unsigned parseColor(const std::string& s, bool& ok) {
    // The whole shape is checked first because stoul is lenient: it takes leading spaces, signs
    // and "0x", and stops quietly at the first bad character. "#ff8000" passes and gives 0xff8000.
    ok = s.size() == 7 && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) {
             return std::isxdigit((unsigned char)c);
         });
    if (!ok) return 0;
    try {
        return static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16));
    } catch (...) {
        ok = false;
        return 0;
    }
}

// A frame given as a number or a label of the symbol.
std::optional<int> frameRef(const json& v, const Symbol& s) {
    // Labels are looked up in the symbol as read so far, so its labels must be filled in before
    // its children are parsed.
    if (v.is_number()) return frameNumber(v);
    if (v.is_string()) return s.frameOf(v.get<std::string>());
    return std::nullopt;
}

// A number that must lie in [lo, hi]; absent is fine (nullopt), anything else is an error.
struct NumberError {
    // Thrown by num and caught in parseSymbolsJson, which knows the file and symbol. It ends the
    // whole symbol, while PlacementParser::fail gives up just one child.
    std::string what;
};

// Returning nullopt for an absent key lets the caller choose the default, and lets a keyframe tell
// "not given" from 0.
std::optional<double> num(const json& o, const char* key, double lo, double hi) {
    auto it = o.find(key);
    if (it == o.end()) return std::nullopt;
    // Written as a negated "inside" test so that a NaN, which fails both comparisons, is refused
    // too.
    if (!it->is_number() || !(it->get<double>() >= lo && it->get<double>() <= hi))
        throw NumberError{std::string("'") + key + "' must be a number from " + std::to_string(lo) +
                          " to " + std::to_string(hi)};
    return it->get<double>();
}

std::optional<double> coord(const json& o, const char* key) {
    return num(o, key, -kMaxCoord, kMaxCoord);
}
std::optional<double> scale(const json& o, const char* key) {
    return num(o, key, -kMaxScale, kMaxScale);
}

// Reads one entry of a symbol's children into a Placement. `sym` must already hold its labels,
// since spans and keys may name them. A false result means the error has been recorded and the
// placement is not to be used.
struct PlacementParser {
    const std::string& file;
    Symbol& sym;
    ContentErrors& errors;

    bool parse(const json& j, Placement& p) {
        if (!j.is_object()) return fail("a child is not an object");
        // Counting the kinds catches both a child with none and a child with two, such as a
        // picture that also has text.
        int kinds = 0;
        for (const char* k : {"picture", "symbol", "inline", "text", "hit"})
            if (j.contains(k)) ++kinds;
        if (kinds != 1)
            return fail("a child needs exactly one of picture, symbol, inline, text, hit");
        if (j.contains("picture")) {
            p.kind = Placement::Kind::Picture;
            // A value of the wrong type makes get throw a json exception, which parseSymbolsJson
            // reports as malformed.
            p.ref = j["picture"].get<std::string>();
        } else if (j.contains("symbol")) {
            p.kind = Placement::Kind::Symbol;
            p.ref = j["symbol"].get<std::string>();
        } else if (j.contains("inline")) {
            p.kind = Placement::Kind::Symbol;
            p.ref = j["inline"].get<std::string>();
            // An inline child is otherwise the same as a placed symbol, so this name is what sets
            // it apart. The leading control character keeps it from matching an ordinary name.
            p.name = "\x01inline";  // marker, expanded by finishContent
        } else if (j.contains("text")) {
            p.kind = Placement::Kind::Text;
            if (!parseText(j["text"], p.text)) return false;
        } else {
            p.kind = Placement::Kind::Hit;
            if (!parseHit(j["hit"], p.hit)) return false;
        }
        if (j.contains("name")) {
            // A name would overwrite the marker, and the child would then pass for a normal placed
            // symbol.
            if (p.name == "\x01inline") return fail("an inline child cannot have a name");
            p.name = j["name"].get<std::string>();
        }
        if (!parseSpan(j, p)) return false;
        p.x = coord(j, "x").value_or(0);
        p.y = coord(j, "y").value_or(0);
        // `scale` is the default for both axes and the single-axis keys win over it: scale 2 with
        // scaleX 3 gives 3 across and 2 down.
        double s = scale(j, "scale").value_or(1);
        p.scaleX = scale(j, "scaleX").value_or(s);
        p.scaleY = scale(j, "scaleY").value_or(s);
        p.rotation = coord(j, "rotation").value_or(0);
        p.alpha = num(j, "alpha", 0, 1).value_or(1);
        p.visible = j.value("visible", true);
        p.mouse = j.value("mouse", true);
        if (j.contains("touch")) {
            if (!j["touch"].is_boolean()) return fail("touch must be true or false");
            if (p.kind != Placement::Kind::Hit) return fail("only a hit area can be a touch area");
            p.touch = j["touch"].get<bool>();
        }
        if (j.contains("keys")) {
            if (!j["keys"].is_array()) return fail("keys must be an array");
            for (auto& k : j["keys"]) {
                Keyframe kf;
                // contains() is false for anything but an object, so a key that is a bare number
                // fails here with the missing-frame message.
                auto f = k.contains("f") ? frameRef(k["f"], sym) : std::nullopt;
                if (!f) return fail("a key needs a frame 'f'");
                kf.frame = *f;
                if (!k.is_object()) return fail("a key must be an object");
                // Values that are absent stay unset rather than becoming 0 or 1, since
                // Clip::applyKeys fills them from the placement or the earlier key.
                kf.x = coord(k, "x");
                kf.y = coord(k, "y");
                auto ks = scale(k, "scale");
                // Takes the single-axis value if given, else the common scale, else leaves the
                // axis unset.
                kf.scaleX = scale(k, "scaleX") ? scale(k, "scaleX") : ks;
                kf.scaleY = scale(k, "scaleY") ? scale(k, "scaleY") : ks;
                kf.rotation = coord(k, "rotation");
                kf.alpha = num(k, "alpha", 0, 1);
                p.keys.push_back(kf);
            }
            // Keys may be written in any order, but Clip::applyKeys finds its neighbours by
            // relying on rising frames.
            std::sort(p.keys.begin(), p.keys.end(),
                      [](auto& a, auto& b) { return a.frame < b.frame; });
        }
        return true;
    }

    bool parseSpan(const json& j, Placement& p) {
        // Without 'on' the child lives for the whole timeline. This has to return early: the open
        // end is -1 and would fail the span test at the bottom.
        if (!j.contains("on")) {
            p.from = 1;
            p.to = kToEnd;
            return true;
        }
        const json& on = j["on"];
        // Both ends are included, and each may be a number or a label: [3, 7] covers five frames.
        // A single value gives a span of one frame.
        if (on.is_array()) {
            if (on.size() != 2) return fail("'on' must be a frame or [from, to]");
            auto a = frameRef(on[0], sym), b = frameRef(on[1], sym);
            if (!a || !b) return fail("'on' names an unknown frame");
            p.from = *a;
            p.to = *b;
        } else {
            auto a = frameRef(on, sym);
            if (!a) return fail("'on' names an unknown frame");
            p.from = p.to = *a;
        }
        // Catches spans written backwards, such as [7, 3], also when the order comes from labels.
        if (p.from < 1 || p.to < p.from) return fail("'on' span is empty or before frame 1");
        return true;
    }

    // Each setting has a default, so an empty object is valid: a 100 by 30 box, size 18, white,
    // left-aligned serif with no text.
    bool parseText(const json& t, TextStyle& s) {
        if (!t.is_object()) return fail("text must be an object");
        s.w = num(t, "w", 0, kMaxCoord).value_or(100);
        s.h = num(t, "h", 0, kMaxCoord).value_or(30);
        s.size = num(t, "size", 1, kMaxFontSize).value_or(18);
        bool ok = true;
        s.color = parseColor(t.value("color", std::string("#ffffff")), ok);
        if (!ok) return fail("text color must look like #rrggbb");
        std::string a = t.value("align", std::string("left"));
        if (a == "left")
            s.align = TextStyle::Align::Left;
        else if (a == "center")
            s.align = TextStyle::Align::Center;
        else if (a == "right")
            s.align = TextStyle::Align::Right;
        else
            return fail("text align must be left, center or right");
        s.font = t.value("font", std::string("serif"));
        if (s.font != "serif" && s.font != "serif-bold" && s.font != "sans")
            return fail("text font must be serif, serif-bold or sans");
        s.value = t.value("value", std::string());
        return true;
    }

    bool parseHit(const json& h, HitShape& s) {
        // Exactly one key is allowed, so a shape with both rect and ellipse, or with a stray extra
        // key, is refused.
        if (!h.is_object() || h.size() != 1) return fail("hit needs one of rect, ellipse, poly");
        // Fills the shape's number list and returns false at the first entry that is not a number
        // within the coordinate range. The count is left to the caller, as it differs by shape.
        auto readNums = [&](const json& a) {
            s.v.clear();
            if (!a.is_array()) return false;
            for (auto& n : a) {
                if (!n.is_number() || !(std::abs(n.get<double>()) <= kMaxCoord)) return false;
                s.v.push_back(n.get<double>());
            }
            return true;
        };
        if (h.contains("rect")) {
            s.kind = HitShape::Kind::Rect;
            if (!readNums(h["rect"]) || s.v.size() != 4) return fail("hit rect is [x, y, w, h]");
        } else if (h.contains("ellipse")) {
            s.kind = HitShape::Kind::Ellipse;
            if (!readNums(h["ellipse"]) || s.v.size() != 4)
                return fail("hit ellipse is [cx, cy, rx, ry]");
        } else if (h.contains("poly")) {
            s.kind = HitShape::Kind::Poly;
            // At least three points, and an even count, because HitShape reads the list as x, y
            // pairs.
            if (!readNums(h["poly"]) || s.v.size() < 6 || s.v.size() % 2)
                return fail("hit poly is [x1, y1, x2, y2, x3, y3, ...]");
        } else {
            return fail("hit needs one of rect, ellipse, poly");
        }
        return true;
    }

    // The result is false in every case, so a caller can record the error and leave in one
    // statement.
    bool fail(const std::string& what) {
        errors.add(file, sym.name, what);
        return false;
    }
};

}  // namespace

// A file that cannot be read as JSON adds one error and no symbols.
void parseSymbolsFile(const std::string& file, const std::string& text, Content& out,
                      ContentErrors& errors) {
    json doc;
    std::string error = readSymbolsJson(file, text, doc);
    if (!error.empty()) {
        errors.list.push_back(error);
        return;
    }
    parseSymbolsJson(file, doc, out, errors);
}

std::string readSymbolsJson(const std::string& file, const std::string& text, json& doc) {
    try {
        // No callback is given, exceptions are on so that a syntax error reaches the catch below,
        // and comments in the content are skipped.
        doc = json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const json::exception& e) {
        return file + ": not valid JSON: " + e.what();
    }
    return "";
}

// Each symbol is built in a local and stored only if nothing set `ok` to false, so a bad one
// leaves no half-filled entry, and the loop goes on to the next.
void parseSymbolsJson(const std::string& file, json& doc, Content& out, ContentErrors& errors) {
    if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object()) {
        errors.list.push_back(file + ": expected an object with a 'symbols' object");
        return;
    }
    for (auto& [name, j] : doc["symbols"].items()) {
        // The definition stored first is kept. The message can name its file because the entry is
        // already in `out`.
        if (out.symbols.count(name)) {
            errors.add(file, name, "defined twice (also in " + out.symbols[name].file + ")");
            continue;
        }
        Symbol s;
        s.name = name;
        s.file = file;
        try {
            if (!j.is_object()) {
                errors.add(file, name, "must be an object");
                continue;
            }
            s.className = j.value("class", std::string());
            s.play = j.value("play", false);
            // 0 means "not given"; a given count is at least 1, so the two cannot be confused.
            int frames = 0;
            if (j.contains("frames")) {
                auto n = frameNumber(j["frames"]);
                if (!n) {
                    errors.add(
                        file, name,
                        "'frames' must be a whole number from 1 to " + std::to_string(kMaxFrames));
                    continue;
                }
                frames = *n;
            }
            if (j.contains("labels")) {
                if (!j["labels"].is_object()) {
                    errors.add(file, name, "labels must be an object");
                    continue;
                }
                for (auto& [l, f] : j["labels"].items()) {
                    auto n = frameNumber(f);
                    if (!n) {
                        errors.add(file, name, "label '" + l + "' needs a frame number");
                        continue;
                    }
                    s.labels[l] = *n;
                }
            }
            if (j.contains("stopAt")) {
                if (!j["stopAt"].is_array()) {
                    errors.add(file, name, "stopAt must be an array of frame numbers");
                    continue;
                }
                // Goes through the whole list before reporting, so several bad entries give one
                // error.
                bool good = true;
                for (auto& f : j["stopAt"]) {
                    auto n = frameNumber(f);
                    good = good && n;
                    if (n) s.stopAt.push_back(*n);
                }
                if (!good) {
                    errors.add(file, name, "stopAt must be an array of frame numbers");
                    continue;
                }
            }
            bool ok = true;
            // Made only now because it refers to `s`, whose labels have to be complete for
            // frameRef.
            PlacementParser pp{file, s, errors};
            if (j.contains("children")) {
                if (!j["children"].is_array()) {
                    errors.add(file, name, "children must be an array");
                    ok = false;
                } else {
                    for (auto& c : j["children"]) {
                        Placement p;
                        // A bad child rules out the symbol, yet the rest are still parsed so that
                        // their errors come out in the same run.
                        if (pp.parse(c, p))
                            s.children.push_back(std::move(p));
                        else
                            ok = false;
                    }
                }
            }
            // Frame count: as given, or the highest frame anything uses.
            int highest = 1;
            // With a label on 12, a stop at 20 and a key on 15 the count becomes 20. If the
            // content says 10 frames instead, the symbol is refused for using frame 20.
            for (auto& [l, f] : s.labels) highest = std::max(highest, f);
            for (auto f : s.stopAt) highest = std::max(highest, f);
            for (auto& p : s.children) {
                // An open span has -1 as its end, so the max leaves just its first frame to count.
                highest = std::max(highest, std::max(p.from, p.to));
                for (auto& k : p.keys) highest = std::max(highest, k.frame);
            }
            if (frames == 0) frames = highest;
            if (frames < highest) {
                errors.add(file, name,
                           "uses frame " + std::to_string(highest) + " but has only " +
                               std::to_string(frames) + " frames");
                ok = false;
            }
            s.frames = frames;
            // Open ends can be closed only now that the count is settled; later code compares `to`
            // with real frame numbers.
            for (auto& p : s.children)
                if (p.to == kToEnd) p.to = frames;
            if (ok) out.symbols[name] = std::move(s);
        } catch (const json::exception& e) {
            errors.add(file, name, std::string("malformed: ") + e.what());
        } catch (const NumberError& e) {
            errors.add(file, name, e.what);
        }
    }
}

// Gives width and height from the first svg tag, or nothing if either is absent, not positive, or
// not in plain or px units. A tag with width="120px" and height="80" gives 120 and 80.
std::optional<std::pair<double, double>> parseSvgSize(const std::string& text) {
    // A plain scan of the root element: building a std::regex per file made this the
    // slowest part of loading the content.
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t start = text.find("<svg");
    // Passes over longer tag names that merely begin with "<svg", by requiring that no letter,
    // digit or underscore follows.
    while (start != std::string::npos && start + 4 < text.size() && word(text[start + 4]))
        start = text.find("<svg", start + 4);
    if (start == std::string::npos) return std::nullopt;
    std::size_t end = text.find('>', start);
    if (end == std::string::npos) return std::nullopt;
    // A view into `text`, reaching from "<svg" to the first '>', so a width on some inner element
    // is never picked up.
    std::string_view tag(text.data() + start, end - start + 1);
    // name="number" or name="numberpx", with optional spaces, preceded by a space.
    auto attr = [&](std::string_view name) -> std::optional<double> {
        for (std::size_t at = tag.find(name); at != std::string_view::npos;
             at = tag.find(name, at + 1)) {
            // Keeps "width" from matching inside "stroke-width". Reading one character back is
            // sound, as the tag begins with "<svg" and no match can start at 0.
            if (!space(tag[at - 1])) continue;
            std::size_t i = at + name.size();
            auto skipSpaces = [&] {
                while (i < tag.size() && space(tag[i])) ++i;
            };
            skipSpaces();
            if (i >= tag.size() || tag[i] != '=') continue;
            ++i;
            skipSpaces();
            if (i >= tag.size() || tag[i] != '"') continue;
            ++i;
            skipSpaces();
            std::size_t digits = i;
            while (i < tag.size() &&
                   (std::isdigit(static_cast<unsigned char>(tag[i])) || tag[i] == '.'))
                ++i;
            // Nothing numeric was read, as with "auto" or a negative value; the search goes on to
            // the next occurrence of the name.
            if (i == digits) continue;
            std::string number(tag.substr(digits, i - digits));
            skipSpaces();
            if (tag.substr(i, 2) == "px") i += 2;
            skipSpaces();
            // The closing quote must come right after the number or "px", so "100%" and "5cm" do
            // not count as sizes.
            if (i >= tag.size() || tag[i] != '"') continue;
            try {
                return std::stod(number);
            } catch (...) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    };
    auto w = attr("width"), h = attr("height");
    if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return std::make_pair(*w, *h);
}

namespace {

// Copies the placements of inlined symbols into the symbols that inline them.
bool expandInlines(Content& content, Symbol& s, std::set<std::string>& onPath,
                   ContentErrors& errors) {
    // The new list is built aside and swapped in at the end, so a failure part way leaves this
    // symbol's own children untouched.
    std::vector<Placement> out;
    bool changed = false;
    for (auto& p : s.children) {
        if (p.name != "\x01inline") {
            out.push_back(p);
            continue;
        }
        changed = true;
        auto it = content.symbols.find(p.ref);
        if (it == content.symbols.end()) {
            errors.add(s.file, s.name, "inlines unknown symbol '" + p.ref + "'");
            return false;
        }
        Symbol& inner = it->second;
        // `onPath` holds the symbols being expanded from the starting one down to here. Meeting
        // one again means endless recursion, and also that a child list would be changed while it
        // is being walked.
        if (onPath.count(inner.name)) {
            errors.add(s.file, s.name, "inlines itself through '" + inner.name + "'");
            return false;
        }
        // The copied children take over the span of the inline entry, so a timeline of their own
        // would be lost.
        if (inner.frames != 1) {
            errors.add(s.file, s.name, "inlines '" + inner.name + "', which has more than 1 frame");
            return false;
        }
        onPath.insert(inner.name);
        // The inner symbol is flattened first, and in place, so its children hold no markers when
        // copied and a later user finds it already done.
        if (!expandInlines(content, inner, onPath, errors)) return false;
        onPath.erase(inner.name);
        // A copy on purpose: the inner symbol keeps its own placements, and others may inline it
        // at a different spot.
        for (Placement q : inner.children) {
            q.from = p.from;
            q.to = p.to;
            q.x += p.x;
            q.y += p.y;
            for (auto& k : q.keys) {
                // Frame 1 of the inner symbol falls on the entry's first frame: with from = 5, a
                // key on 1 moves to 1 + 5 - 1 = 5.
                k.frame += p.from - 1;
                // Key positions replace the placement's x and y, so they need the same shift.
                // Unset ones fall back to the placement, which has been shifted already.
                if (k.x) *k.x += p.x;
                if (k.y) *k.y += p.y;
            }
            out.push_back(std::move(q));
        }
    }
    if (changed) s.children = std::move(out);
    return true;
}

// A symbol that contains itself, through any chain of placed symbols, could never be built.
// Returns the symbol a cycle runs through, or "".
std::string cycleFrom(const Content& content, const std::string& name,
                      std::map<std::string, int>& state) {
    // 0 is not visited, 1 is on the current path, 2 is finished with no cycle found. The reference
    // stays good through the recursion because inserting into a std::map does not move its
    // elements.
    int& st = state[name];
    if (st == 2) return "";
    // Back at a symbol still being explored. With a placing b, b placing c and c placing b, a
    // search from a returns "b".
    if (st == 1) return name;
    st = 1;
    if (const Symbol* s = content.symbol(name))
        for (auto& p : s->children) {
            // Unknown symbols and a symbol placing itself directly are reported on their own.
            if (p.kind != Placement::Kind::Symbol || p.ref == name || !content.symbols.count(p.ref))
                continue;
            std::string found = cycleFrom(content, p.ref, state);
            if (!found.empty()) return found;
        }
    state[name] = 2;
    return "";
}

// Frame 0 asks for the name on any frame; otherwise the span must include the given one.
const Placement* namedOn(const Symbol& s, const std::string& name, int frame) {
    for (auto& p : s.children)
        if (p.name == name && (frame == 0 || (frame >= p.from && frame <= p.to))) return &p;
    return nullptr;
}

}  // namespace

void finishContent(Content& content, const ClassRegistry& classes, ContentErrors& errors) {
    // Inlines are expanded for all symbols before any check, so the checks below see the children
    // that were copied in.
    for (auto& [name, s] : content.symbols) {
        // Starts with the symbol's own name, so that inlining itself, directly or through others,
        // is caught.
        std::set<std::string> onPath{name};
        expandInlines(content, s, onPath, errors);
    }
    for (auto& [name, s] : content.symbols) {
        if (!s.className.empty() && !classes.has(s.className))
            errors.add(s.file, name, "names class '" + s.className + "', which the game lacks");
        for (auto& [l, f] : s.labels)
            if (f > s.frames) errors.add(s.file, name, "label '" + l + "' is past the last frame");
        std::set<std::string> seen;
        for (auto& p : s.children) {
            if (p.to > s.frames)
                errors.add(s.file, name, "child '" + p.name + "' lives past the last frame");
            if (p.kind == Placement::Kind::Symbol && !content.symbols.count(p.ref))
                errors.add(s.file, name, "places unknown symbol '" + p.ref + "'");
            if (p.kind == Placement::Kind::Picture && !content.art.count(p.ref))
                errors.add(s.file, name, "places missing picture '" + p.ref + "'");
            if (p.ref == name) errors.add(s.file, name, "places itself");
        }
        // Fresh for each symbol, so each one that leads into a cycle is reported, and marks left
        // by a search that broke off do not carry over.
        std::map<std::string, int> state;
        std::string cycle = cycleFrom(content, name, state);
        if (!cycle.empty())
            errors.add(s.file, name,
                       "leads through placed symbols to '" + cycle + "', which contains itself");
        // The children the behaviour class looks up.
        if (s.className.empty() || !classes.has(s.className)) continue;
        for (auto& need : classes.needs(s.className)) {
            // A need that names no frame is checked on frame 1.
            int frame = 1;
            if (!need.frame.empty()) {
                // A leading digit means a frame number; anything else is taken as a label of this
                // symbol.
                if (std::isdigit(static_cast<unsigned char>(need.frame[0]))) {
                    frame = std::stoi(need.frame);
                } else if (auto f = s.frameOf(need.frame)) {
                    frame = *f;
                } else {
                    errors.add(s.file, name, "has no frame label '" + need.frame + "'");
                    continue;
                }
            }
            // Follows the path through the symbol definitions. For "panel/close" on frame 3,
            // "panel" must be present on frame 3 of this symbol, while "close" may be on any frame
            // of the symbol that "panel" places.
            const Symbol* cur = &s;
            std::string path = need.path, done;
            int f = frame;
            while (!path.empty()) {
                size_t slash = path.find('/');
                std::string part = path.substr(0, slash);
                path = slash == std::string::npos ? "" : path.substr(slash + 1);
                // Grows with each step, so the error names the path up to the first part that is
                // missing.
                done += (done.empty() ? "" : "/") + part;
                const Placement* p = cur ? namedOn(*cur, part, f) : nullptr;
                if (!p) {
                    errors.add(s.file, name,
                               "class " + s.className + " needs child '" + done + "' on frame " +
                                   std::to_string(frame));
                    // The rest of the path cannot be looked up without this part, so each need
                    // gives at most one error here.
                    break;
                }
                // Pictures, text and hit areas have no children, so `cur` becomes null and any
                // further part of the path is reported as missing.
                cur = p->kind == Placement::Kind::Symbol ? content.symbol(p->ref) : nullptr;
                f = 0;  // deeper levels: on any frame
            }
        }
    }
}

}  // namespace fc
