// The page's small services: links in a new tab, warnings on the console, and a quit button
// that cannot close a browser tab.
#pragma once

#include <set>
#include <string>

#include "Services.h"

namespace fc {

class ConsoleLog : public Log {
  public:
    void warn(const std::string& message) override;
};

// Opens the pages shipped in the content folder (which the settings name by file address in
// the module's file system) beside the page, and http and https addresses; nothing else.
class WebBrowser : public Browser {
  public:
    WebBrowser(std::string contentFolder, Log& log);
    bool open(const std::string& url) override;
    // The address the page opens for `url`, or "" for one it refuses.
    std::string pageAddress(const std::string& url) const;

  private:
    std::string contentPrefix_;
    Log& log_;
    std::set<std::string> refused_;
};

class WebQuit : public App {
  public:
    explicit WebQuit(Log& log) : log_(log) {}
    void quit() override;
    bool canQuit() const override { return false; }

  private:
    Log& log_;
    bool told_ = false;
};

}  // namespace fc
