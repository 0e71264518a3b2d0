// The four outbound link addresses, read from the settings file at start-up.
#pragma once

#include <string>

namespace fc {

struct LinkSettings {
    std::string morelink, dddlink, homelink, wklink;
};

LinkSettings& linkSettings();
// True for http, https and file addresses: the only ones the game hands to the browser.
bool isOpenableLink(const std::string& url);

}  // namespace fc
