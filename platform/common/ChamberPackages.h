// The web page's packages of pictures. The start-up package holds what the title, the menus,
// the level select and the ending draw; each chamber's pictures (its views and its items)
// come in a package of their own, which the page fetches after the title shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Symbol.h"

namespace fc {

// The list of the chambers' packages, in the content folder of the start-up package.
constexpr const char* kChamberPackagesFile = "chamber_packages.json";

// The chamber whose package holds a picture: 2 for "level2/r1", "items/g2_key1" and
// "items/large/g2_key1"; 0 for a picture of the start-up package.
int chamberOfPicture(const std::string& artId);

// A file in a package: its path in the content folder and where its bytes lie.
struct PackedFile {
    std::string path;
    std::size_t start = 0, end = 0;
};

struct ChamberPackage {
    int chamber = 0;
    std::string bytes;  // the files one after another
    std::vector<PackedFile> files;
};

// Packs each chamber's pictures from their files, chamber 1 first. False with `error` naming
// a picture that cannot be read.
bool packChambers(const std::map<std::string, ArtInfo>& art, std::vector<ChamberPackage>& out,
                  std::string& error);

// The package's file, beside the page: "chamber2.data".
std::string packageFileName(int chamber);

// What the page reads to fetch and check the packages: {"chambers": [{"chamber": 1, "file":
// "chamber1.data", "size": bytes, "crc32": checksum, "files": [[path, start, end], ...]}]}.
std::string packagesManifest(const std::vector<ChamberPackage>& packages);

// The CRC-32 of zip and PNG (the page checks a package it fetched against it).
std::uint32_t crc32(std::string_view bytes);

}  // namespace fc
