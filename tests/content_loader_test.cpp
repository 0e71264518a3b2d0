// Loading the content folder from disk: each kind of broken folder stops start-up with one
// message that names the file (and the symbol where there is one).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ContentLoader.h"
#include "ContentParse.h"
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
        fs::create_directories(path / "pages");
        write("pages/a.html", "<html></html>");
        write("settings.json", R"({"morelink": "pages/a.html", "dddlink": "pages/a.html",
                                  "homelink": "pages/a.html",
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
    EXPECT_EQ(out.links.morelink, fileUrl((f.path / "pages" / "a.html").string()));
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
             // The index of the pictures' sizes that a web build puts in the folder.
             {[](Folder& f) { f.write("art_index.json", "{ nope"); },
              "art_index.json: not a JSON object"},
             {[](Folder& f) { f.write("art_index.json", R"({"box": [10]})"); },
              "art_index.json: 'box' is not a picture id with a positive width and height"},
             {[](Folder& f) { f.write("art_index.json", R"({"box": [0, 10]})"); },
              "art_index.json: 'box' is not a picture id with a positive width and height"},
             {[](Folder& f) { f.write("art_index.json", R"({"box": ["10", 10]})"); },
              "art_index.json: 'box' is not a picture id with a positive width and height"},
             {[](Folder& f) { f.write("art_index.json", R"({"other": [10, 10]})"); },
              "symbol 'A': places missing picture 'box'"},
         }) {
        Folder f;
        c.breakIt(f);
        std::string error = f.load();
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

// A link setting is a web address or a page shipped in pages/: a path that leaves the
// folder, names no page, or any other kind of address stops start-up naming the setting.
TEST(ContentLoader, LinkSettingsNameOnlyWebAddressesAndShippedPages) {
    Folder f;
    f.write("pages/notes.txt", "x");
    f.write("secret.html", "<html></html>");
    fs::create_directories(f.path / "pages" / "dir.html");
    fs::create_symlink(f.path / "secret.html", f.path / "pages" / "link.html");
    std::string pages = fileUrl((f.path / "pages").string());
    for (std::string bad : std::vector<std::string>{
             std::string("../../../../etc/passwd"), std::string("pages/../../../../etc/passwd"),
             std::string("pages/missing.html"), std::string("pages/notes.txt"),
             std::string("pages/dir.html"), std::string("secret.html"),
             std::string("pages/link.html"), std::string("pages"), std::string(""),
             "file:///etc/passwd", "file:///usr/share/applications/x.desktop",
             pages + "/../secret.html", pages + "/%2e%2e/secret.html",
             std::string("javascript:alert(1)"), std::string("ftp://example.org/a.html"),
             std::string("https://example.org/a b")}) {
        SCOPED_TRACE(bad);
        f.write("settings.json", R"({"morelink": ")" + bad + R"(", "dddlink": "pages/a.html",
            "homelink": "pages/a.html", "wklink": "pages/a.html"})");
        std::string error = f.load();
        EXPECT_NE(error.find("settings.json: 'morelink'"), std::string::npos) << error;
    }
    // Both ways of naming a shipped page give its file address, which the game opens.
    for (std::string good :
         {std::string("pages/a.html"), std::string("./pages/../pages/a.html"), pages + "/a.html"}) {
        f.write("settings.json", R"({"morelink": ")" + good + R"(", "dddlink": "pages/a.html",
            "homelink": "pages/a.html", "wklink": "https://example.org/w"})");
        LoadedContent out;
        std::string error;
        ASSERT_TRUE(loadContent(f.path.string(), gameClasses(), out, error)) << good << error;
        EXPECT_EQ(out.links.morelink, pages + "/a.html");
        LinkSettings kept = linkSettings();
        linkSettings() = out.links;
        EXPECT_TRUE(isOpenableLink(out.links.morelink));
        EXPECT_FALSE(isOpenableLink(pages + "/../secret.html"));
        EXPECT_FALSE(isOpenableLink(pages + "/a.txt"));
        linkSettings() = kept;
    }
}

// Every number in content is range-checked: one out of range (a float where a frame
// belongs, a frame count past any int) is a content error naming the file and the symbol,
// and nothing is converted on the way.
TEST(ContentLoader, NumbersOutOfRangeAreContentErrorsNamingFileAndSymbol) {
    const char* bad[] = {
        R"("frames": 1e10)",
        R"("frames": 2.5)",
        R"("frames": -3)",
        R"("frames": 18446744073709551615)",
        R"("stopAt": [1e10])",
        R"("stopAt": 3)",
        R"("stopAt": [0])",
        R"("labels": {"a": 4294967297})",
        R"("labels": [1])",
        R"("children": [{"hit": {"rect": [0, 0, 1e300, 1]}}])",
        R"("children": [{"hit": {"rect": [0, 0, 1, 1]}, "x": 1e300}])",
        R"("children": [{"hit": {"rect": [0, 0, 1, 1]}, "alpha": 7}])",
        R"("children": [{"hit": {"rect": [0, 0, 1, 1]}, "scale": "2"}])",
        R"("children": [{"hit": {"rect": [0, 0, 1, 1]}, "on": [1, 1e10]}])",
        R"("children": [{"hit": {"rect": [0, 0, 1, 1]}, "keys": [{"f": 1e10, "x": 1}]}])",
        R"("children": [{"hit": {"rect": [0, 0, 1, 1]}, "keys": [{"f": 1, "rotation": 1e300}]}])",
        R"("children": [{"text": {"size": 1e300}}])",
        R"("children": [{"text": {"color": "#-12345"}}])",
    };
    for (const char* fields : bad) {
        Content content;
        ContentErrors errors;
        parseSymbolsFile("symbols/n.json", std::string(R"({"symbols": {"N": {)") + fields + "}}}",
                         content, errors);
        finishContent(content, gameClasses(), errors);
        ASSERT_FALSE(errors.empty()) << fields;
        EXPECT_EQ(errors.list[0].rfind("symbols/n.json: symbol 'N': ", 0), 0u) << errors.list[0];
    }
}

// Symbols that place each other in a ring could never be built: a content error.
TEST(ContentLoader, SymbolsPlacingEachOtherInARingAreAContentError) {
    Content content;
    ContentErrors errors;
    parseSymbolsFile("symbols/r.json", R"({"symbols": {
        "A": {"children": [{"symbol": "B"}]},
        "B": {"children": [{"symbol": "C"}]},
        "C": {"children": [{"symbol": "A"}]}}})",
                     content, errors);
    finishContent(content, gameClasses(), errors);
    ASSERT_EQ(errors.list.size(), 3u);
    EXPECT_NE(errors.list[0].find("symbols/r.json: symbol 'A': "), std::string::npos);
}
