// Content description of clips: symbols with frames, labels and placements of children.
// Loaded once at start-up and never changed while the game runs.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Geometry.h"

namespace fc {

// Transform and look of a child at one keyframe; unset values keep the base value.
struct Keyframe {
    int frame = 1;
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};

struct TextStyle {
    double w = 100, h = 30, size = 18;
    unsigned color = 0xffffff;  // 0xRRGGBB
    enum class Align { Left, Center, Right } align = Align::Left;
    std::string font = "serif";
    std::string value;
};

struct HitShape {
    enum class Kind { Rect, Ellipse, Poly } kind = Kind::Rect;
    std::vector<double> v;  // rect: x y w h; ellipse: cx cy rx ry; poly: x1 y1 x2 y2 ...
    Rect bounds() const;
    bool contains(Point p) const;
};

struct Placement {
    enum class Kind { Picture, Symbol, Text, Hit } kind = Kind::Picture;
    std::string ref;       // art id for pictures, symbol name for symbols
    std::string name;      // instance name, may be empty
    int from = 1, to = 1;  // frame span, inclusive
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool mouse = true;
    bool touch = false;  // a hit area taken only on a touch screen (see Stage::clickTargetAt)
    std::vector<Keyframe> keys;
    TextStyle text;
    HitShape hit;
    bool animated() const { return keys.size() > 1; }
};

struct Symbol {
    std::string name;
    std::string file;       // where it was defined, for messages
    std::string className;  // behaviour class, may be empty
    int frames = 1;
    std::map<std::string, int> labels;
    bool play = false;
    std::vector<int> stopAt;
    std::vector<Placement> children;

    std::optional<int> frameOf(const std::string& label) const {
        auto it = labels.find(label);
        if (it == labels.end()) return std::nullopt;
        return it->second;
    }
    std::string labelAt(int frame) const {
        for (auto& [l, f] : labels)
            if (f == frame) return l;
        return {};
    }
};

struct ArtInfo {
    std::string id;
    std::string path;  // file the picture is read from
    double w = 0, h = 0;
};

// Everything the loader read: symbols by name, picture sizes by art id.
struct Content {
    std::map<std::string, Symbol> symbols;
    std::map<std::string, ArtInfo> art;
    const Symbol* symbol(const std::string& name) const {
        auto it = symbols.find(name);
        return it == symbols.end() ? nullptr : &it->second;
    }
};

}  // namespace fc
