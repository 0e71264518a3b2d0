/*
 * Keeps the bytes of picture files and turns SVG text into surfaces. A rasterize call rewrites the
 * text first, then either hands it whole to the image library or cuts it into horizontal bands,
 * each a document of its own drawn on its own thread and copied into one surface. When banding
 * does not apply or a band fails, the picture is drawn whole instead. The file cache is member
 * state without a lock, while rasterize is static and works on locals.
 */
#include "SvgRasterizer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "ImageAndFontLibs.h"
#include "SvgRewrite.h"

namespace fc {

namespace {

// Pictures larger than this are drawn in horizontal bands on several threads at once.
constexpr long kBandPixels = 400 * 1000;
constexpr int kMaxBands = 8;

SDL_Surface* rasterizeWhole(const std::string& svg, int w, int h, std::string& error) {
    std::string why;
    const ImageLib* img = ImageLib::get(why);
    if (!img) {
        error = "no SVG reader (" + why + ")";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = rw ? img->LoadSizedSVG_RW(rw, w, h) : nullptr;
    // The sized loader leaves the stream open, so it is closed here whether or not the drawing
    // succeeded.
    if (rw) SDL_RWclose(rw);
    if (!s) error = SDL_GetError();
    return s;
}

// The picture's own size in units, from its viewBox "0 0 W H".
std::optional<std::pair<double, double>> viewBoxSize(const std::string& tag) {
    auto at = tag.find("viewBox=\"");
    if (at == std::string::npos) return std::nullopt;
    double x, y, w, h;
    // The 9 skips viewBox=" itself. The format accepts only white space between numbers, so a list
    // with commas gives no size and the picture is drawn whole.
    if (std::sscanf(tag.c_str() + at + 9, "%lf %lf %lf %lf", &x, &y, &w, &h) != 4)
        return std::nullopt;
    // bandOf counts its rows from a origin of 0 0; any other origin would shift the bands.
    if (x != 0 || y != 0 || w <= 0 || h <= 0) return std::nullopt;
    return std::make_pair(w, h);
}

// The same document with its root element showing only rows [top, top + rows) of a w x h
// rendering: the viewBox moved to the band, the size that of the band.
std::string bandOf(const std::string& svg, std::size_t tagStart, std::size_t tagEnd, double unitsW,
                   double unitsH, int w, int h, int top, int rows) {
    // Units per pixel row: 100 units over 800 rows give 0.125, so a band of 200 rows from row 200
    // shows 25 units from 25.
    double perRow = unitsH / h;
    char head[256];
    std::snprintf(head, sizeof head,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                  "viewBox=\"0 %.6f %.6f %.6f\">",
                  w, rows, top * perRow, unitsW, rows * perRow);
    return svg.substr(0, tagStart) + head + svg.substr(tagEnd + 1);
}

}  // namespace

std::shared_ptr<const std::string> SvgRasterizer::file(const std::string& path) {
    auto it = files_.find(path);
    if (it != files_.end()) return it->second;
    std::ifstream in(path, std::ios::binary);
    // A failed opening is not remembered, so the next call tries the disk again.
    if (!in) return nullptr;
    std::ostringstream s;
    s << in.rdbuf();
    auto bytes = std::make_shared<const std::string>(s.str());
    files_[path] = bytes;
    order_.push_back(path);
    bytes_ += bytes->size();
    // Order is that of loading: a hit above does not move a file back. The newest file stays even
    // when it alone exceeds the budget.
    while (bytes_ > kKeptBytes && order_.size() > 1) {
        auto old = files_.find(order_.front());
        bytes_ -= old->second->size();
        files_.erase(old);
        order_.pop_front();
    }
    return bytes;
}

bool SvgRasterizer::opaque(SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    // No alpha channel means opaque; alpha in a format without 4 bytes per pixel is reported as
    // not opaque, unread.
    if (f->BytesPerPixel != 4 || f->Amask == 0) return f->Amask == 0;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    bool all = true;
    for (int y = 0; y < s->h && all; ++y) {
        auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) {
                all = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return all;
}

SDL_Surface* SvgRasterizer::rasterize(const std::string& text, int w, int h, std::string& error,
                                      bool banded) {
    // What the reader would draw otherwise than the standard is rewritten first.
    std::optional<std::string> rewritten = rewriteSvgForReader(text);
    if (!rewritten) {
        error = "not well-formed SVG";
        return nullptr;
    }
    const std::string& svg = *rewritten;
    int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // A band has at least 64 rows: with 8 cores, 1080 rows give 8 bands, 200 rows give 3, and 100
    // rows give 1, which is drawn whole.
    int bands = std::min({kMaxBands, cores, h / 64});
    std::size_t tagStart = svg.find("<svg");
    std::size_t tagEnd = tagStart == std::string::npos ? tagStart : svg.find('>', tagStart);
    auto units = tagEnd == std::string::npos
                     ? std::nullopt
                     : viewBoxSize(svg.substr(tagStart, tagEnd - tagStart + 1));
    if (!banded || long(w) * h < kBandPixels || bands < 2 || !units)
        return rasterizeWhole(svg, w, h, error);

    // Large pictures are the slow part of a new screen: draw them in bands at once.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return rasterizeWhole(svg, w, h, error);
    std::vector<SDL_Surface*> parts(static_cast<std::size_t>(bands), nullptr);
    std::vector<std::string> errors(parts.size());
    std::vector<int> tops(parts.size() + 1);
    // Each band ends where the next starts, whatever the rounding: 1000 rows in 3 bands give 0,
    // 333, 666, 1000.
    for (int b = 0; b <= bands; ++b) tops[b] = h * b / bands;
    auto draw = [&](int b) {
        std::string band = bandOf(svg, tagStart, tagEnd, units->first, units->second, w, h, tops[b],
                                  tops[b + 1] - tops[b]);
        // Each thread writes only its own slots in vectors already at full size, so no lock is
        // needed.
        parts[b] = rasterizeWhole(band, w, tops[b + 1] - tops[b], errors[b]);
    };
    std::vector<std::thread> threads;
    for (int b = 1; b < bands; ++b) threads.emplace_back(draw, b);
    draw(0);
    for (auto& t : threads) t.join();
    bool ok = true;
    for (int b = 0; b < bands; ++b) {
        if (!parts[b]) {
            ok = false;
            continue;
        }
        // Without this the copy would blend with the empty target instead of carrying the band's
        // alpha over unchanged.
        SDL_SetSurfaceBlendMode(parts[b], SDL_BLENDMODE_NONE);
        SDL_Rect dst{0, tops[b], w, tops[b + 1] - tops[b]};
        SDL_BlitSurface(parts[b], nullptr, out, &dst);
        SDL_FreeSurface(parts[b]);
    }
    if (ok) return out;
    SDL_FreeSurface(out);
    // The bands' own errors are dropped; this attempt sets the reason if it fails too.
    return rasterizeWhole(svg, w, h, error);
}

}  // namespace fc
