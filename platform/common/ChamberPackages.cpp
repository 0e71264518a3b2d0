/*
 * Sorts pictures by the chamber their id names, joins each chamber's files into one run of bytes
 * with their offsets, and describes the result in a JSON manifest. Pictures for which
 * chamberOfPicture() gives 0 are left out of the packages.
 */
#include "ChamberPackages.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fc {

namespace {

// The digit after `prefix` at the start of `id` when a '/' or '_' follows it, else 0.
int chamberAfter(const std::string& id, const std::string& prefix, char then) {
    // Two characters must follow the prefix, so both reads below stay in range. "level2/r1" gives
    // 2, but "level12/r1" gives 0, since a '2' and not a '/' follows the first digit.
    if (id.size() < prefix.size() + 2 || id.compare(0, prefix.size(), prefix) != 0) return 0;
    char digit = id[prefix.size()];
    if (digit < '1' || digit > '9' || id[prefix.size() + 1] != then) return 0;
    return digit - '0';
}

}  // namespace

int chamberOfPicture(const std::string& artId) {
    if (int n = chamberAfter(artId, "level", '/')) return n;
    if (int n = chamberAfter(artId, "items/g", '_')) return n;
    return chamberAfter(artId, "items/large/g", '_');
}

bool packChambers(const std::map<std::string, ArtInfo>& art, std::vector<ChamberPackage>& out,
                  std::string& error) {
    // Keyed by number, so packages come out in ascending order whatever the order of the ids.
    std::map<int, ChamberPackage> packages;
    for (const auto& [id, info] : art) {
        int chamber = chamberOfPicture(id);
        if (chamber == 0) continue;
        std::ifstream in(info.path, std::ios::binary);
        std::ostringstream bytes;
        if (in) bytes << in.rdbuf();
        if (!in || in.bad()) {
            error = info.path + ": unreadable";
            return false;
        }
        ChamberPackage& p = packages[chamber];
        p.chamber = chamber;
        // Files of 10 and 5 bytes lie at 0 to 10 and 10 to 15: the end is one past the last byte.
        std::size_t start = p.bytes.size();
        p.bytes += bytes.str();
        p.files.push_back({"art/" + id + ".svg", start, p.bytes.size()});
    }
    // Reached only when no picture failed, so an error leaves `out` as it was.
    out.clear();
    for (auto& [chamber, p] : packages) out.push_back(std::move(p));
    return true;
}

std::string packageFileName(int chamber) {
    return "chamber" + std::to_string(chamber) + ".data";
}

std::string packagesManifest(const std::vector<ChamberPackage>& packages) {
    nlohmann::json list = nlohmann::json::array();
    for (const ChamberPackage& p : packages) {
        nlohmann::json files = nlohmann::json::array();
        for (const PackedFile& f : p.files) files.push_back({f.path, f.start, f.end});
        // A braced list made up of string-keyed pairs becomes a JSON object, while the three
        // values of a file above become an array.
        list.push_back({{"chamber", p.chamber},
                        {"file", packageFileName(p.chamber)},
                        {"size", p.bytes.size()},
                        {"crc32", crc32(p.bytes)},
                        {"files", files}});
    }
    return nlohmann::json{{"chambers", list}}.dump() + "\n";
}

std::uint32_t crc32(std::string_view bytes) {
    // Built once, on the first call: entry i is the result of shifting the byte i through eight
    // steps, so the loop below can take a whole byte at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            // The constant is the CRC-32 polynomial in reversed bit order, which matches shifting
            // to the right.
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    // The final inversion undoes the all-ones start when there is no input, so empty bytes give 0.
    return c ^ 0xFFFFFFFFu;
}

}  // namespace fc
