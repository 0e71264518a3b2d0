// The pictures' sizes without the pictures. A web page fetches each chamber's pictures after
// the title shows, yet the content is checked and laid out at start-up, which needs every
// picture's size: the web build writes this index from the files, and a content folder that
// holds one is read from it instead of from its pictures.
#pragma once

#include <map>
#include <string>

#include "Symbol.h"

namespace fc {

// The index's file name in a content folder.
constexpr const char* kArtIndexFile = "art_index.json";

// The index of `art` as JSON text: {"level1/r1": [1180, 720], ...}.
std::string artIndexText(const std::map<std::string, ArtInfo>& art);

// Reads an index into `out`, each picture's file under `artFolder`. False with `error` naming
// the first entry that is not an id with a positive width and height.
bool readArtIndex(const std::string& text, const std::string& artFolder,
                  std::map<std::string, ArtInfo>& out, std::string& error);

}  // namespace fc
