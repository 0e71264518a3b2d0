// The web page's packages: each chamber's pictures in a package of their own, the rest in the
// start-up package with an index of every picture's size, from which the content loads
// without the chambers' pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "ArtIndex.h"
#include "ChamberPackages.h"
#include "ContentLoader.h"
#include "HeadlessGame.h"
#include "TempDir.h"

using namespace fc;
namespace fs = std::filesystem;

namespace {

// Checks how the pictures are split between the start-up package and the chambers' packages, and
// that the content still loads after the split. One picture list, read from the content folder,
// feeds both the packing and the start-up folder built in the last test. chamberOfPicture decides
// the side of each picture, 0 meaning start-up. Packed bytes are compared with the files on disk,
// read here in binary so that no byte is translated.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The list is read on the first call and shared by later ones, so a reading error is recorded only
// in the test that calls first.
const std::map<std::string, ArtInfo>& everyPicture() {
    static const std::map<std::string, ArtInfo> art = [] {
        std::map<std::string, ArtInfo> a;
        std::string error;
        EXPECT_TRUE(readPictureSizes(findContentFolder("."), a, error)) << error;
        return a;
    }();
    return art;
}

}  // namespace

TEST(ChamberPackages, EachPictureBelongsToItsChambersPackageOrTheStartUpOne) {
    // The level and item ids expected to give 0 are near misses: no digit after "level" or "g",
    // two digits, or chamber 0.
    struct Case {
        const char* id;
        int chamber;
    };
    for (const Case& c : std::vector<Case>{{"level1/r1", 1},
                                           {"level4/g4_r2gui", 4},
                                           {"items/g2_key1", 2},
                                           {"items/large/g3_eye", 3},
                                           {"shell/title_bg", 0},
                                           {"shell/wait_bar", 0},
                                           {"levels_bg", 0},
                                           {"level/r1", 0},
                                           {"level12/r1", 0},
                                           {"items/gold", 0},
                                           {"items/g_x", 0},
                                           {"items/large/g0_x", 0}}) {
        EXPECT_EQ(chamberOfPicture(c.id), c.chamber) << c.id;
    }
}

TEST(ChamberPackages, EveryChamberPictureIsPackedOnceWithItsBytesAndTheListSaysWhere) {
    std::vector<ChamberPackage> packages;
    std::string error;
    ASSERT_TRUE(packChambers(everyPicture(), packages, error)) << error;
    ASSERT_EQ(packages.size(), 4u);
    auto manifest = nlohmann::json::parse(packagesManifest(packages))["chambers"];
    std::set<std::string> packed;
    for (std::size_t i = 0; i < packages.size(); ++i) {
        const ChamberPackage& p = packages[i];
        EXPECT_EQ(p.chamber, int(i) + 1);
        const auto& listed = manifest[i];
        EXPECT_EQ(listed["file"], "chamber" + std::to_string(p.chamber) + ".data");
        EXPECT_EQ(listed["size"], p.bytes.size());
        EXPECT_EQ(listed["crc32"], crc32(p.bytes));
        // Stops the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(listed["files"].size(), p.files.size());
        // Each file must start where the one before ended, and the last must end at the package's
        // size. Files of 10 and 5 bytes give 0 to 10, 10 to 15 and size 15, which leaves no gap,
        // overlap or tail.
        std::size_t end = 0;
        for (std::size_t k = 0; k < p.files.size(); ++k) {
            const PackedFile& f = p.files[k];
            EXPECT_EQ(listed["files"][k], nlohmann::json({f.path, f.start, f.end}));
            EXPECT_EQ(f.start, end) << f.path << ": the files lie one after another";
            end = f.end;
            // Drops four characters at each end: "art/level1/r1.svg" has 17, so the 9 from
            // position 4 give "level1/r1".
            std::string id = f.path.substr(4, f.path.size() - 8);  // "art/<id>.svg"
            EXPECT_EQ(chamberOfPicture(id), p.chamber) << f.path;
            EXPECT_EQ(p.bytes.substr(f.start, f.end - f.start),
                      fileBytes(everyPicture().at(id).path))
                << f.path;
            // The set spans all packages, so a picture packed in two different chambers is caught
            // too.
            EXPECT_TRUE(packed.insert(id).second) << id << " is packed twice";
        }
        EXPECT_EQ(end, p.bytes.size());
    }
    // The loop above sees only what was packed; this one goes through every picture and so finds
    // those left out.
    for (const auto& [id, art] : everyPicture())
        EXPECT_EQ(packed.count(id), chamberOfPicture(id) != 0 ? 1u : 0u) << id;
}

TEST(ChamberPackages, TheChecksumIsZipsCrc32) {
    EXPECT_EQ(crc32(""), 0u);
    EXPECT_EQ(crc32("a"), 0xE8B7BE43u);
    // These nine digits are the customary check input for CRC-32, and this is its published
    // result.
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
}

// The start-up package as the web build lays it out: the content without the chambers'
// pictures, with the index of every picture's size. It loads as the whole folder does.
TEST(ArtIndex, TheContentLoadsFromTheIndexWithoutTheChambersPictures) {
    TempDir d;
    fs::path content = findContentFolder(".");
    for (const char* part : {"symbols", "pages", "settings.json"})
        fs::copy(content / part, d.path / part, fs::copy_options::recursive);
    for (const auto& [id, art] : everyPicture()) {
        if (chamberOfPicture(id) != 0) continue;
        // Ids contain slashes, and copy_file makes no folders: "shell/title_bg" needs art/shell
        // first.
        fs::create_directories((d.path / "art" / id).parent_path());
        fs::copy_file(art.path, d.path / "art" / (id + ".svg"));
    }
    // The index covers every picture, including those whose files were just skipped, so their
    // sizes can come only from here.
    d.write(kArtIndexFile, artIndexText(everyPicture()));

    LoadedContent out;
    std::string error;
    ASSERT_TRUE(loadContent(d.path.string(), gameClasses(), out, error)) << error;
    const auto& whole = sharedContent().content.art;
    // Equal counts, together with the lookup of every id below, mean that both hold the same ids.
    ASSERT_EQ(out.content.art.size(), whole.size());
    for (const auto& [id, art] : whole) {
        const ArtInfo& read = out.content.art.at(id);
        EXPECT_EQ(read.w, art.w) << id;
        EXPECT_EQ(read.h, art.h) << id;
        // Holds for the chambers' pictures too: their path names the place in this folder where
        // the file would be, though none is there.
        EXPECT_EQ(read.path, (d.path / "art" / (id + ".svg")).string());
    }
    EXPECT_EQ(out.content.symbols.size(), sharedContent().content.symbols.size());
}
