// Fuzz targets: each takes one input of arbitrary bytes and must neither crash nor break
// its own checks. libFuzzer drives them in the fuzz build; the test suite replays the seed
// corpus and every input that once failed through the same functions.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fc {

// The save store's decoder, and encoding what it kept back to the same values.
int fuzzStoreDecode(const std::uint8_t* data, std::size_t size);
// A symbols file through the parser and the content check.
int fuzzSymbols(const std::uint8_t* data, std::size_t size);
// A picture through the size scan and the rasteriser.
int fuzzSvg(const std::uint8_t* data, std::size_t size);
// The first screen's picture cache file through its reader, and back through its writer.
int fuzzPictureCache(const std::uint8_t* data, std::size_t size);

struct FuzzTarget {
    const char* name;  // also the folder name under fuzz/corpus and fuzz/crashes
    int (*run)(const std::uint8_t*, std::size_t);
};
inline constexpr FuzzTarget kFuzzTargets[] = {
    {"store", fuzzStoreDecode},
    {"symbols", fuzzSymbols},
    {"svg", fuzzSvg},
    {"cache", fuzzPictureCache},
};

}  // namespace fc

// A broken property: says which and aborts, so the fuzzer keeps the input.
#define FUZZ_CHECK(cond)                                        \
    do {                                                        \
        if (!(cond)) fc::fuzzFailed(#cond, __FILE__, __LINE__); \
    } while (0)

namespace fc {
[[noreturn]] void fuzzFailed(const char* what, const char* file, int line);
}
