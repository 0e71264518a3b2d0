/*
 * Feeds arbitrary bytes to the symbols parser and the content check, then tests the frame ranges
 * of whatever came through without errors.
 */
#include <string>

#include "ContentParse.h"
#include "FuzzTargets.h"
#include "HeadlessGame.h"

namespace fc {

int fuzzSymbols(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    Content content;
    content.art["box"] = {"box", "box.svg", 10, 10};
    ContentErrors errors;
    parseSymbolsFile("symbols/fuzz.json", text, content, errors);
    finishContent(content, gameClasses(), errors);
    // Whatever passed the check keeps to what the runtime relies on.
    if (!errors.empty()) return 0;
    for (auto& [name, s] : content.symbols) {
        FUZZ_CHECK(s.frames >= 1);
        for (auto& [label, f] : s.labels) FUZZ_CHECK(f >= 1 && f <= s.frames);
        // A child's span includes both ends: from 2 to 3 needs at least 3 frames.
        for (auto& p : s.children) FUZZ_CHECK(p.from >= 1 && p.from <= p.to && p.to <= s.frames);
    }
    return 0;
}

}  // namespace fc
