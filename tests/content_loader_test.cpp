// Loading the content folder from disk: each kind of broken folder stops start-up with one
// message that names the file (and the symbol where there is one).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ContentLoader.h"
#include "HeadlessGame.h"
#include "TempDir.h"

using namespace fc;
namespace fs = std::filesystem;

namespace {
// A small content folder that loads, for the cases to break one file of.
struct Folder : TempDir {
    Folder() {
        fs::create_directories(path / "symbols");
        fs::create_directories(path / "art");
        write("settings.json", R"({"morelink": "a.html", "dddlink": "a.html", "homelink": "a.html",
                                  "wklink": "https://example.org/walkthrough"})");
        write(
            "art/box.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"/>)");
        write("symbols/a.json", R"({"symbols": {"A": {"children": [{"picture": "box"}]}}})");
    }
    std::string load() {
        LoadedContent out;
        std::string error;
        return loadContent(path.string(), gameClasses(), out, error) ? "" : error;
    }
};
}  // namespace

TEST(ContentLoader, AGoodFolderLoadsAndPagePathsBecomeFileAddresses) {
    Folder f;
    LoadedContent out;
    std::string error;
    ASSERT_TRUE(loadContent(f.path.string(), gameClasses(), out, error)) << error;
    EXPECT_EQ(out.links.morelink, fileUrl((f.path / "a.html").string()));
    EXPECT_EQ(out.links.wklink, "https://example.org/walkthrough");
    EXPECT_DOUBLE_EQ(out.content.art.at("box").w, 10);
}

TEST(ContentLoader, BrokenFoldersSayWhichFileIsWrong) {
    struct Case {
        std::function<void(Folder&)> breakIt;
        std::string expected;  // what the message says
    };
    for (const Case& c : std::vector<Case>{
             {[](Folder& f) { fs::remove_all(f.path / "symbols"); }, "no content folder"},
             {[](Folder& f) { f.write("symbols/b.json", "{ nope"); },
              "symbols/b.json: not valid JSON"},
             {[](Folder& f) {
                  f.write("symbols/b.json", R"({"symbols": {"B": {"class": "MainGame"}}})");
              },
              "symbols/b.json: symbol 'B': class MainGame needs child"},
             {[](Folder& f) { fs::remove(f.path / "settings.json"); }, "settings.json: missing"},
             {[](Folder& f) { f.write("settings.json", R"({"morelink": 3})"); },
              "settings.json: 'morelink'"},
             {[](Folder& f) { f.write("art/bad.svg", "<svg>"); },
              "art/bad.svg: not an SVG picture"},
             {[](Folder& f) { f.write("symbols/b.json", R"({"symbols": {"A": {}}})"); },
              "symbols/b.json: symbol 'A': defined twice"},
         }) {
        Folder f;
        c.breakIt(f);
        std::string error = f.load();
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}
