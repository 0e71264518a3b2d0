#include "LinkSettings.h"

#include <algorithm>
#include <cctype>

namespace fc {

namespace {

bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// No control characters or spaces: the address goes to another program as it is.
bool plainText(const std::string& url) {
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7f || c == ' '; });
}

}  // namespace

LinkSettings& linkSettings() {
    static LinkSettings settings;
    return settings;
}

bool isWebAddress(const std::string& url) {
    bool web = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
    return web && url.size() > url.find("://") + 3 && plainText(url);
}

bool isOpenableLink(const std::string& url) {
    if (isWebAddress(url)) return true;
    // A file address only for a page of the game's own: inside the pages folder, by a path
    // with no way out of it ("..", or dots and slashes hidden in escapes).
    const std::string& pages = linkSettings().pagesUrl;
    if (pages.empty() || url.compare(0, pages.size(), pages) != 0) return false;
    std::string rest = url.substr(pages.size());
    if (rest.size() <= 5 || rest.compare(rest.size() - 5, 5, ".html") != 0) return false;
    if (rest.find("..") != std::string::npos || rest.find('%') != std::string::npos) return false;
    return plainText(url);
}

}  // namespace fc
