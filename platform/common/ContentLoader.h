// Reads the content folder from disk: symbol files, picture sizes and the link settings,
// then checks it all against the game's classes.
#pragma once

#include <string>

#include "ClassRegistry.h"
#include "LinkSettings.h"
#include "Symbol.h"

namespace fc {

struct LoadedContent {
    std::string folder;
    Content content;
    LinkSettings links;
};

// Loads `folder`. On failure returns false with one message naming the file and the symbol
// (further problems are appended, one per line).
bool loadContent(const std::string& folder, const ClassRegistry& classes, LoadedContent& out,
                 std::string& error);

// The content folder next to the program, above it, or where the source tree keeps it.
std::string findContentFolder(const std::string& programDir);

// A file address for a path (spaces and other unsafe bytes percent-encoded).
std::string fileUrl(const std::string& absolutePath);

}  // namespace fc
