// Every picture in content/art drawn by the desktop (the rewrite and SDL_image's reader) and by
// librsvg, Debian's reference SVG renderer, both over mid grey at the picture's own size: the
// two must agree within 0.05 RMSE (0..1 channel values). The worst pictures are printed on
// every run.
//
// librsvg 2.54 takes the bounding box of a rotated or skewed shape around the turned shape
// rather than along it, so its gradients in box units come out stretched there (browsers, and
// the standard, do otherwise). The reference is therefore given those shapes' gradients in user
// space (SvgReader::Librsvg); every other box it measures itself.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ContentParse.h"
#include "RasterScale.h"
#include "SvgRasterizer.h"
#include "SvgRewrite.h"

#ifdef FC_HAVE_LIBRSVG
#include <cairo.h>
#include <librsvg/rsvg.h>
#endif

using namespace fc;

namespace {

constexpr double kLimit = 0.05;
constexpr double kGrey = 128 / 255.0;

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// w x h x 3 channel values in 0..1 of the picture over mid grey; empty if it was not drawn.
using Flat = std::vector<float>;

Flat desktopFlat(const std::string& svg, int w, int h, std::string& error) {
    SDL_Surface* s = SvgRasterizer::rasterize(svg, w, h, error);
    if (!s) return {};
    Flat out(std::size_t(w) * h * 3, float(kGrey));
    SDL_LockSurface(s);
    for (int y = 0; y < std::min(h, s->h); ++y)
        for (int x = 0; x < std::min(w, s->w); ++x) {
            Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                        y * s->pitch + x * 4);
            Uint8 c[4];
            SDL_GetRGBA(p, s->format, &c[0], &c[1], &c[2], &c[3]);
            double a = c[3] / 255.0;
            for (int k = 0; k < 3; ++k)
                out[(std::size_t(y) * w + x) * 3 + k] = float(c[k] / 255.0 * a + kGrey * (1 - a));
        }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return out;
}

#ifdef FC_HAVE_LIBRSVG
Flat librsvgFlat(const std::string& svg, int w, int h, std::string& error) {
    GError* e = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &e);
    if (!handle) {
        error = e ? e->message : "unreadable";
        if (e) g_error_free(e);
        return {};
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(w), double(h)};
    bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &e);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    Flat out;
    if (drawn) {
        out.assign(std::size_t(w) * h * 3, 0);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Premultiplied 0xAARRGGBB.
                std::uint32_t p =
                    *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
                double a = (p >> 24) / 255.0;
                for (int k = 0; k < 3; ++k)
                    out[(std::size_t(y) * w + x) * 3 + k] =
                        float(((p >> (16 - 8 * k)) & 255) / 255.0 + kGrey * (1 - a));
            }
    } else {
        error = e ? e->message : "not drawn";
    }
    if (e) g_error_free(e);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return out;
}
#endif

}  // namespace

TEST(SvgReference, EveryPictureIsDrawnAsLibrsvgDrawsIt) {
#ifndef FC_HAVE_LIBRSVG
    GTEST_SKIP()
        << "librsvg (librsvg2-dev) was not found when the build was configured: the "
           "desktop's pictures are not compared with it (tools/deps.sh --test installs it)";
#else
    std::vector<std::filesystem::path> files;
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(std::string(FC_SOURCE_CONTENT) + "/art"))
        if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());

    struct Result {
        std::string name, error;
        double rmse = -1;
    };
    std::vector<Result> results(files.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < files.size();) {
            Result& r = results[i];
            r.name = std::filesystem::relative(files[i], std::string(FC_SOURCE_CONTENT) + "/art")
                         .replace_extension()
                         .string();
            std::string svg = readFile(files[i]);
            auto units = parseSvgSize(svg);
            if (!units) {
                r.error = "no size";
                continue;
            }
            RasterSize px = rasterSize(units->first, units->second, 1, 1);
            Flat desktop = desktopFlat(svg, px.w, px.h, r.error);
            Flat reference = librsvgFlat(rewriteSvgForReader(svg, SvgReader::Librsvg).value_or(svg),
                                         px.w, px.h, r.error);
            if (desktop.empty() || reference.empty()) continue;
            double sum = 0;
            for (std::size_t k = 0; k < desktop.size(); ++k) {
                double d = desktop[k] - reference[k];
                sum += d * d;
            }
            r.rmse = std::sqrt(sum / desktop.size());
        }
    };
    std::vector<std::thread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& t : threads) t = std::thread(work);
    for (auto& t : threads) t.join();

    std::vector<const Result*> worst;
    int over002 = 0;
    for (const Result& r : results) {
        EXPECT_TRUE(r.error.empty()) << r.name << ": " << r.error;
        EXPECT_LE(r.rmse, kLimit) << r.name << " is drawn otherwise than librsvg draws it";
        over002 += r.rmse > 0.02;
        worst.push_back(&r);
    }
    std::sort(worst.begin(), worst.end(),
              [](const Result* a, const Result* b) { return a->rmse > b->rmse; });
    std::printf(
        "%zu pictures, desktop against librsvg over mid grey: %d over 0.02 RMSE, "
        "limit %.2f; the worst:\n",
        results.size(), over002, kLimit);
    for (std::size_t k = 0; k < std::min<std::size_t>(10, worst.size()); ++k)
        std::printf("  %.4f  %s\n", worst[k]->rmse, worst[k]->name.c_str());
#endif
}
