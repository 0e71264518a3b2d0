// The desktop's link opener: a launcher that finds no browser is a failure the game shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#if defined(__linux__)
#include <unistd.h>
#endif

#include "HeadlessServices.h"
#include "SdlServices.h"

using namespace fc;

#if defined(__linux__)
namespace {
// Puts a stand-in xdg-open that exits with the given code first on PATH while alive.
struct FakeLauncher {
    explicit FakeLauncher(int exitCode) {
        dir = std::filesystem::temp_directory_path() /
              ("fc_launcher_" + std::to_string(exitCode) + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "xdg-open") << "#!/bin/sh\nexit " << exitCode << "\n";
        std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
        const char* old = std::getenv("PATH");
        oldPath = old ? old : "";
        setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    }
    ~FakeLauncher() {
        setenv("PATH", oldPath.c_str(), 1);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::string oldPath;
};
}  // namespace

TEST(SdlBrowser, ALauncherThatFindsNoBrowserIsReportedAsNotOpened) {
    for (int code : {0, 3}) {
        FakeLauncher fake(code);
        CollectingLog log;
        SdlBrowser browser(log);
        EXPECT_EQ(browser.open("https://example.com/walkthrough"), code == 0) << "exit " << code;
        EXPECT_EQ(log.lines.empty(), code == 0) << "exit " << code;
    }
}
#endif
