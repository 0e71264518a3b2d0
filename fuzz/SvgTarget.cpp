#include <algorithm>
#include <string>

#include "ContentParse.h"
#include "FuzzTargets.h"
#include "RasterScale.h"
#include "SvgRasterizer.h"
#include "SvgRewrite.h"

namespace fc {

int fuzzSvg(const std::uint8_t* data, std::size_t size) {
    std::string svg(reinterpret_cast<const char*>(data), size);
    // The loader's size scan first: only pictures with a size reach the rasteriser.
    auto units = parseSvgSize(svg);
    if (!units) return 0;
    FUZZ_CHECK(units->first > 0 && units->second > 0);
    RasterSize px = rasterSize(units->first, units->second, 1, 1);
    FUZZ_CHECK(px.w >= 1 && px.h >= 1 && px.w <= kMaxRasterSide && px.h <= kMaxRasterSide);
    // Small sizes keep the fuzzer fast; one input in eight takes the large, banded path.
    bool large = size % 8 == 0;
    double fit = 64.0 / std::max(px.w, px.h);
    int w = large ? 700 : std::max(1, int(std::min(1.0, fit) * px.w));
    int h = large ? 640 : std::max(1, int(std::min(1.0, fit) * px.h));
    // The rasteriser rewrites the text for SDL_image's reader first and draws nothing that is
    // not well-formed; the tests' reference form is made here too. Both read the same texts.
    bool readable = rewriteSvgForReader(svg, SvgReader::Librsvg).has_value();
    std::string error;
    SDL_Surface* s = SvgRasterizer::rasterize(svg, w, h, error);
    FUZZ_CHECK(readable || !s);
    if (s) {
        // The reader keeps the picture's own proportions, so a side may come out shorter.
        FUZZ_CHECK(s->w >= 1 && s->h >= 1 && s->w <= w + 1 && s->h <= h + 1);
        SDL_FreeSurface(s);
    }
    return 0;
}

}  // namespace fc
