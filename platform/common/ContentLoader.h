// Reads the content folder from disk: symbol files, picture sizes (from the pictures, or from
// the index of them that a web build puts in the folder) and the link settings, then checks
// it all against the game's classes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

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

// Every picture under `folder`/art by id, with its size read from its file. False with one
// line in `error` for each picture that cannot be read or has no size.
bool readPictureSizes(const std::string& folder, std::map<std::string, ArtInfo>& out,
                      std::string& error);

// The width and height a picture file gives itself, if it is readable and gives them.
std::optional<std::pair<double, double>> readPictureSize(const std::string& path);

// The content folder next to the program, above it, or where the source tree keeps it.
std::string findContentFolder(const std::string& programDir);

// A file address for a path (spaces and other unsafe bytes percent-encoded).
std::string fileUrl(const std::string& absolutePath);

}  // namespace fc
