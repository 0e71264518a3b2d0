// Turns the text of content files into symbols and checks them: every reference resolves,
// every span fits, and every child a behaviour class looks up exists where it expects it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ClassRegistry.h"
#include "Symbol.h"

namespace fc {

struct ContentErrors {
    std::vector<std::string> list;
    void add(const std::string& file, const std::string& symbol, const std::string& what) {
        list.push_back(file + ": symbol '" + symbol + "': " + what);
    }
    bool empty() const { return list.empty(); }
};

// Reads one symbols file (JSON with comments) into `out`.
void parseSymbolsFile(const std::string& file, const std::string& text, Content& out,
                      ContentErrors& errors);
// The two halves of parseSymbolsFile, the first safe to run for several files at once: the
// text read as JSON ("" or why it is not), then the document read into `out`.
std::string readSymbolsJson(const std::string& file, const std::string& text, nlohmann::json& doc);
void parseSymbolsJson(const std::string& file, nlohmann::json& doc, Content& out,
                      ContentErrors& errors);

// Width and height of an SVG document from its root element.
std::optional<std::pair<double, double>> parseSvgSize(const std::string& text);

// Expands inline placements, settles frame counts and spans, then checks references and
// the children that registered classes need.
void finishContent(Content& content, const ClassRegistry& classes, ContentErrors& errors);

}  // namespace fc
