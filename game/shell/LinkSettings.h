// The four outbound link addresses, read from the settings file at start-up.
#pragma once

#include <string>

namespace fc {

struct LinkSettings {
    std::string morelink, dddlink, homelink, wklink;
    // The file address of the pages folder shipped with the game, ending in '/': the only
    // place a file address may point into.
    std::string pagesUrl;
};

LinkSettings& linkSettings();
// An http or https address with nothing in it another program could take for an option.
bool isWebAddress(const std::string& url);
// True for web addresses and for file addresses of .html pages inside the shipped pages
// folder: the only ones the game hands to the browser.
bool isOpenableLink(const std::string& url);

}  // namespace fc
