/*
 * Turns the pictures' sizes into a JSON object and back. File paths are not stored; reading
 * rebuilds them from the folder and the id.
 */
#include "ArtIndex.h"

#include <nlohmann/json.hpp>

namespace fc {

std::string artIndexText(const std::map<std::string, ArtInfo>& art) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [id, info] : art) j[id] = {info.w, info.h};
    return j.dump(0) + "\n";
}

bool readArtIndex(const std::string& text, const std::string& artFolder,
                  std::map<std::string, ArtInfo>& out, std::string& error) {
    // With exceptions switched off, malformed text comes back as a discarded value.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = std::string(kArtIndexFile) + ": not a JSON object";
        return false;
    }
    // Filled apart from `out`, which stays untouched if an entry is refused.
    std::map<std::string, ArtInfo> read;
    for (const auto& [id, size] : j.items()) {
        // The order of these tests matters: get<double>() throws on a value that is not a number,
        // so the types are checked first.
        bool sized = size.is_array() && size.size() == 2 && size[0].is_number() &&
                     size[1].is_number() && size[0].get<double>() > 0 && size[1].get<double>() > 0;
        if (id.empty() || !sized) {
            error = std::string(kArtIndexFile) + ": '" + id +
                    "' is not a picture id with a positive width and height";
            return false;
        }
        // With the folder "art", the id "level1/r1" gets the path "art/level1/r1.svg".
        read[id] = {id, artFolder + "/" + id + ".svg", size[0].get<double>(),
                    size[1].get<double>()};
    }
    out = std::move(read);
    return true;
}

}  // namespace fc
