// Lays out the web page's packages from the content folder (run by the build under node):
// the start-up package's folder, with every file the game reads at start-up but the chambers'
// pictures, an index of every picture's size and the list of the chambers' packages; and each
// chamber's package of pictures beside the page.
// Usage: fc_web_pack CONTENT STARTUP_FOLDER PAGE_FOLDER [FOLDER_LEFT_OUT...]
//   (the folders left out are content folders the page fetches by address, e.g. sound)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ArtIndex.h"
#include "ChamberPackages.h"
#include "ContentLoader.h"

namespace fs = std::filesystem;

namespace {

bool writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (out) return true;
    std::fprintf(stderr, "fc_web_pack: cannot write %s\n", p.c_str());
    return false;
}

// Whether a content file stays out of the start-up package.
bool leftOut(const fs::path& relative, const std::vector<std::string>& folders) {
    std::string top = relative.begin()->string();
    if (std::find(folders.begin(), folders.end(), top) != folders.end()) return true;
    if (relative.extension() == ".md") return true;
    if (top != "art" || relative.extension() != ".svg") return false;
    std::string id = relative.lexically_relative("art").replace_extension().generic_string();
    return fc::chamberOfPicture(id) != 0;
}

bool stageStartup(const fs::path& content, const fs::path& stage,
                  const std::vector<std::string>& folders) {
    std::error_code ec;
    fs::remove_all(stage, ec);
    fs::create_directories(stage, ec);
    for (auto& e : fs::recursive_directory_iterator(content, ec)) {
        if (!e.is_regular_file()) continue;
        fs::path relative = e.path().lexically_relative(content);
        if (leftOut(relative, folders)) continue;
        fs::create_directories((stage / relative).parent_path(), ec);
        if (!fs::copy_file(e.path(), stage / relative, ec)) {
            std::fprintf(stderr, "fc_web_pack: cannot copy %s: %s\n", e.path().c_str(),
                         ec.message().c_str());
            return false;
        }
    }
    if (!ec) return true;
    std::fprintf(stderr, "fc_web_pack: cannot read %s: %s\n", content.c_str(),
                 ec.message().c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: fc_web_pack CONTENT STARTUP_FOLDER PAGE_FOLDER [LEFT_OUT...]\n");
        return 2;
    }
    fs::path content = argv[1], stage = argv[2], page = argv[3];
    std::vector<std::string> folders(argv + 4, argv + argc);
    std::map<std::string, fc::ArtInfo> art;
    std::string error;
    if (!fc::readPictureSizes(content.string(), art, error)) {
        std::fprintf(stderr, "fc_web_pack: %s\n", error.c_str());
        return 1;
    }
    std::vector<fc::ChamberPackage> packages;
    if (!fc::packChambers(art, packages, error)) {
        std::fprintf(stderr, "fc_web_pack: %s\n", error.c_str());
        return 1;
    }
    std::error_code ec;
    fs::create_directories(page, ec);
    if (!stageStartup(content, stage, folders)) return 1;
    bool ok = writeFile(stage / fc::kArtIndexFile, fc::artIndexText(art)) &&
              writeFile(stage / fc::kChamberPackagesFile, fc::packagesManifest(packages));
    for (const fc::ChamberPackage& p : packages)
        ok = ok && writeFile(page / fc::packageFileName(p.chamber), p.bytes);
    return ok ? 0 : 1;
}
