// The cost of rewriting pictures for SDL_image's reader, which is done on every picture load:
// all of content/art one after the other (per picture: the time divided by the count), the
// largest picture alone, and, beside it, reading and drawing that picture at its own size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SvgRasterizer.h"
#include "SvgRewrite.h"

namespace {

const std::vector<std::string>& pictures() {
    static std::vector<std::string> all = [] {
        std::vector<std::string> out;
        for (const auto& e :
             std::filesystem::recursive_directory_iterator(std::string(FC_SOURCE_CONTENT) + "/art"))
            if (e.path().extension() == ".svg") {
                std::ifstream in(e.path(), std::ios::binary);
                std::ostringstream s;
                s << in.rdbuf();
                out.push_back(s.str());
            }
        std::sort(out.begin(), out.end(),
                  [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        return out;
    }();
    return all;
}

void RewriteEveryPicture(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& svg : pictures())
            benchmark::DoNotOptimize(fc::rewriteSvgForReader(svg));
    state.SetItemsProcessed(state.iterations() * pictures().size());
}
BENCHMARK(RewriteEveryPicture)->Unit(benchmark::kMillisecond);

void RewriteLargestPicture(benchmark::State& state) {
    const std::string& svg = pictures().front();
    for (auto _ : state) benchmark::DoNotOptimize(fc::rewriteSvgForReader(svg));
    state.SetBytesProcessed(state.iterations() * svg.size());
}
BENCHMARK(RewriteLargestPicture)->Unit(benchmark::kMicrosecond);

void DrawLargestPicture(benchmark::State& state) {
    const std::string& svg = pictures().front();
    for (auto _ : state) {
        std::string error;
        SDL_FreeSurface(fc::SvgRasterizer::rasterize(svg, 1180, 720, error));
    }
}
BENCHMARK(DrawLargestPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
