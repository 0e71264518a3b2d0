/*
 * Sorts links into those the page can open and those it refuses: pageAddress decides from the URL
 * alone, and open acts on its answer or logs the refusal.
 */
#include "WebServices.h"

#include <cstdio>

#include "ContentLoader.h"
#include "LinkSettings.h"
#include "WebGlue.h"

namespace fc {

void ConsoleLog::warn(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

// The closing slash keeps a sibling folder such as /content2 from passing as the content folder.
WebBrowser::WebBrowser(std::string contentFolder, Log& log)
    : contentPrefix_(fileUrl(contentFolder) + "/"), log_(log) {}

std::string WebBrowser::pageAddress(const std::string& url) const {
    if (!isOpenableLink(url)) return "";
    // The content folder is served beside the page under the same name.
    if (url.compare(0, contentPrefix_.size(), contentPrefix_) == 0)
        return "content/" + url.substr(contentPrefix_.size());
    if (url.compare(0, 7, "file://") == 0) return "";
    return url;
}

bool WebBrowser::open(const std::string& url) {
    std::string address = pageAddress(url);
    if (!address.empty()) {
        fc_js_open_link(address.c_str());
        return true;
    }
    // insert reports true the first time only, so repeated clicks on one refused link warn once.
    if (refused_.insert(url).second) log_.warn("links: " + url + " is not opened in the browser");
    return false;
}

void WebQuit::quit() {
    if (!told_) log_.warn("exit: a web page cannot close its tab; close it in the browser");
    told_ = true;
}

}  // namespace fc
