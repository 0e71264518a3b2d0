#include "LinkSettings.h"

#include <algorithm>
#include <cctype>

namespace fc {

LinkSettings& linkSettings() {
    static LinkSettings settings;
    return settings;
}

bool isOpenableLink(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https" && scheme != "file") return false;
    if (url.compare(colon, 3, "://") != 0) return false;
    // No control characters or spaces: the address goes to another program as it is.
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7f || c == ' '; });
}

}  // namespace fc
