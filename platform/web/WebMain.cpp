// The functions the page's JavaScript calls: boot, frames, input, the end of a track, and a
// query on named clips that only the page's test mode uses.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "ClickMarks.h"
#include "ClickPoint.h"
#include "ContentLoader.h"
#include "WebGame.h"

using fc::Point;
using fc::WebGame;

namespace {
WebGame* game = nullptr;
constexpr const char* kContentFolder = "/content";
}  // namespace

extern "C" {

// Loads the content and starts the game; 0 when it cannot start (the reason is on the console).
EMSCRIPTEN_KEEPALIVE int fc_boot(double nowMs, int w, int h) {
    if (game) return 1;
    auto* g = new WebGame;
    std::string error;
    if (!g->boot(kContentFolder, nowMs, error)) {
        std::fprintf(stderr, "Four Chambers cannot start: %s\n", error.c_str());
        delete g;
        return 0;
    }
    g->resize(w, h);
    game = g;
    return 1;
}

EMSCRIPTEN_KEEPALIVE double fc_frame(double nowMs) {
    return game ? game->frame(nowMs) : -1;
}

EMSCRIPTEN_KEEPALIVE void fc_resize(int w, int h) {
    if (game) game->resize(w, h);
}

EMSCRIPTEN_KEEPALIVE void fc_invalidate() {
    if (game) game->invalidate();
}

EMSCRIPTEN_KEEPALIVE void fc_pointer(double nowMs, int down, double x, double y) {
    if (game) game->pointer(nowMs, down != 0, Point{x, y});
}

// The page's pointer is a finger: the controls' touch areas take taps, and the bar is laid
// out for a finger, from now on.
EMSCRIPTEN_KEEPALIVE void fc_touch_screen(int on) {
    if (game) game->touchScreen(on != 0);
}

EMSCRIPTEN_KEEPALIVE int fc_clickable_at(double x, double y) {
    return game && game->clickableAt(Point{x, y}) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void fc_music_ended(double nowMs) {
    if (game) game->musicEnded(nowMs);
}

EMSCRIPTEN_KEEPALIVE void fc_escape(double nowMs) {
    if (game) game->escapeKey(nowMs);
}

EMSCRIPTEN_KEEPALIVE void fc_space(double nowMs, int down) {
    if (game) game->spaceKey(nowMs, down != 0);
}

// Test mode: the markers of what can be clicked, as shown now: for each, the path of the
// clip it marks and where it sits, in canvas pixels: [{"target": path, "at": [x, y]}, ...].
EMSCRIPTEN_KEEPALIVE const char* fc_test_marks() {
    static std::string out;
    nlohmann::json j = nlohmann::json::array();
    if (fc::ClickMarks* marks = game ? fc::ClickMarks::of(*game->stage()) : nullptr) {
        for (const fc::ClickTarget& t : marks->targets()) {
            std::string path;
            for (fc::Clip* c = t.clip; c && c->parent(); c = c->parent())
                path = c->name() + (path.empty() ? "" : "/" + path);
            Point p = game->letterbox().matrix().apply(t.at);
            j.push_back({{"target", path}, {"at", {p.x, p.y}}});
        }
    }
    out = j.dump();
    return out.c_str();
}

// Test mode: the path of the clip that a click at a canvas pixel reaches, or "".
EMSCRIPTEN_KEEPALIVE const char* fc_test_target_at(double x, double y) {
    static std::string out;
    out.clear();
    if (!game || game->letterbox().scale <= 0) return out.c_str();
    for (fc::Clip* c = game->stage()->clickTargetAt(game->letterbox().toStage(Point{x, y}));
         c && c->parent(); c = c->parent())
        out = c->name() + (out.empty() ? "" : "/" + out);
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE void fc_hidden(double nowMs) {
    if (game) game->pageHidden(nowMs);
}

EMSCRIPTEN_KEEPALIVE void fc_chamber_art_changed(double nowMs) {
    if (game) game->chamberArtChanged(nowMs);
}

// The chamber whose package the page fetches first.
EMSCRIPTEN_KEEPALIVE int fc_likely_chamber() {
    return game ? game->likelyChamber() : 1;
}

// Test mode: the pictures the game knows (from the index of sizes) that are not in the file
// system now, or whose file gives another size: [{"id", "file": [w, h] or null, "index":
// [w, h]}].
EMSCRIPTEN_KEEPALIVE const char* fc_test_art_mismatches() {
    static std::string out;
    nlohmann::json j = nlohmann::json::array();
    if (game) {
        for (const auto& [id, art] : game->content().art) {
            auto size = fc::readPictureSize(art.path);
            if (size && size->first == art.w && size->second == art.h) continue;
            nlohmann::json file = nullptr;
            if (size) file = {size->first, size->second};
            j.push_back({{"id", id}, {"file", file}, {"index", {art.w, art.h}}});
        }
    }
    out = j.dump();
    return out.c_str();
}

// Test mode: what a clip at a path from the root ("" for the root) shows, in canvas pixels:
// {"found", "visible", "frame", "label", "text", "textPx", "bounds": [x, y, w, h], "click": [x, y]
// or null}.
EMSCRIPTEN_KEEPALIVE const char* fc_test_query(const char* path) {
    static std::string out;
    nlohmann::json j;
    fc::Clip* c = nullptr;
    if (game && game->stage()->root())
        c = *path ? game->stage()->root()->find(path) : game->stage()->root();
    j["found"] = c != nullptr;
    if (c) {
        bool visible = true;
        for (fc::Clip* p = c; p; p = p->parent()) visible = visible && p->visible();
        const fc::Letterbox& box = game->letterbox();
        fc::Rect b = box.matrix().mapRect(c->stageBounds());
        j["visible"] = visible;
        j["frame"] = c->currentFrame();
        j["label"] = c->currentLabel();
        j["text"] = c->text();
        // A text field's letter size as drawn, in canvas pixels.
        if (c->kind() == fc::Clip::Kind::Text && c->textStyle().h > 0)
            j["textPx"] = c->textStyle().size * b.h / c->textStyle().h;
        j["bounds"] = {b.x, b.y, b.w, b.h};
        j["inputBlocked"] = game->stage()->inputBlocked();
        if (auto at = fc::clickPointOf(*game->stage(), path)) {
            Point p = box.matrix().apply(*at);
            j["click"] = {p.x, p.y};
        } else {
            j["click"] = nullptr;
        }
    }
    out = j.dump();
    return out.c_str();
}
}
