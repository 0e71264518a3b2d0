#include "ContentLoader.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ArtIndex.h"
#include "ContentParse.h"

namespace fs = std::filesystem;

namespace fc {

namespace {

// Threads reading the symbol files as JSON, beside the one reading the pictures' sizes.
constexpr int kSymbolReaders = 3;

bool readFile(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return bool(in) || in.eof();
}

// The first bytes of a file (all of it when shorter): a picture's size is in its root tag.
bool readHead(const fs::path& p, std::size_t bytes, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    out.resize(bytes);
    in.read(out.data(), std::streamsize(bytes));
    out.resize(std::size_t(in.gcount()));
    return !in.bad();
}

// `p` was found under `base`, so the names alone give the relative path (no file system
// calls: resolving each of hundreds of paths was a good part of start-up).
std::string rel(const fs::path& p, const fs::path& base) {
    return p.lexically_relative(base).generic_string();
}

// A picture's size from the head of its file (the whole file when its root tag is longer);
// "" or the reason it has none.
std::string sizeOfPicture(const fs::path& f, std::pair<double, double>& size) {
    std::string text;
    // Only the head of each file is read here; the painter reads the rest when drawing.
    if (!readHead(f, 2048, text)) return "unreadable";
    auto found = parseSvgSize(text);
    if (!found && text.size() == 2048 && readFile(f, text)) found = parseSvgSize(text);
    if (!found) return "not an SVG picture with a width and a height";
    size = *found;
    return "";
}

void loadArt(const fs::path& folder, std::map<std::string, ArtInfo>& arts, ContentErrors& errors) {
    std::error_code ec;
    fs::path art = folder / "art";
    if (!fs::is_directory(art, ec)) return;
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(art, ec))
        if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        std::string id = rel(f, art);
        id = id.substr(0, id.size() - 4);
        std::pair<double, double> size;
        std::string why = sizeOfPicture(f, size);
        if (!why.empty()) {
            errors.list.push_back(rel(f, folder) + ": " + why);
            continue;
        }
        arts[id] = {id, f.string(), size.first, size.second};
    }
}

// The pictures by the index a web build made, where the folder holds one, else by the files.
void loadArtOrIndex(const fs::path& folder, std::map<std::string, ArtInfo>& arts,
                    ContentErrors& errors) {
    std::error_code ec;
    fs::path index = folder / kArtIndexFile;
    if (!fs::is_regular_file(index, ec)) return loadArt(folder, arts, errors);
    std::string text, why;
    if (!readFile(index, text))
        errors.list.push_back(std::string(kArtIndexFile) + ": unreadable");
    else if (!readArtIndex(text, (folder / "art").string(), arts, why))
        errors.list.push_back(why);
}

// The page a plain path or a file address names, as a file address, if it is an existing
// .html file inside the pages folder; "" otherwise.
std::string shippedPage(const fs::path& pages, const fs::path& path) {
    std::error_code ec;
    fs::path page = fs::canonical(path, ec);
    if (ec || !fs::is_regular_file(page, ec) || page.extension() != ".html") return "";
    std::string inside = pages.string() + "/";
    if (page.string().compare(0, inside.size(), inside) != 0) return "";
    return fileUrl(page.string());
}

// The path of a file address, its escapes decoded ("" if it has none or a bad one).
std::string filePath(const std::string& url) {
    if (url.compare(0, 7, "file://") != 0) return "";
    std::string out;
    for (std::size_t i = 7; i < url.size(); ++i) {
        if (url[i] != '%') {
            out += url[i];
            continue;
        }
        if (i + 2 >= url.size() || !std::isxdigit(static_cast<unsigned char>(url[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(url[i + 2])))
            return "";
        out += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    return out.find('\0') == std::string::npos ? out : "";
}

bool loadLinks(const fs::path& folder, LinkSettings& links, ContentErrors& errors) {
    fs::path file = folder / "settings.json";
    std::string text;
    if (!readFile(file, text)) {
        errors.list.push_back("settings.json: missing or unreadable");
        return false;
    }
    std::error_code ec;
    fs::path pages = fs::weakly_canonical(fs::absolute(folder / "pages"), ec);
    links.pagesUrl = fileUrl(pages.string()) + "/";
    try {
        auto j = nlohmann::json::parse(text, nullptr, true, true);
        auto link = [&](const char* key, std::string& out) {
            if (!j.is_object() || !j.contains(key) || !j[key].is_string()) {
                errors.list.push_back(std::string("settings.json: '") + key +
                                      "' must be an address or a page path");
                return;
            }
            std::string v = j[key].get<std::string>();
            if (isWebAddress(v)) {
                out = v;
                return;
            }
            // Anything else must be one of the pages shipped in the content folder, named by
            // a plain path or by its file address.
            bool isFile = v.rfind("file:", 0) == 0;
            std::string page;
            if (isFile)
                page = shippedPage(pages, filePath(v));
            else if (v.find(':') == std::string::npos && !v.empty())
                page = shippedPage(pages, folder / v);
            if (page.empty()) {
                errors.list.push_back(std::string("settings.json: '") + key + "' is '" + v +
                                      "', which is neither an http or https address nor an "
                                      "existing .html page in pages/");
                return;
            }
            out = page;
        };
        link("morelink", links.morelink);
        link("dddlink", links.dddlink);
        link("homelink", links.homelink);
        link("wklink", links.wklink);
    } catch (const nlohmann::json::exception& e) {
        errors.list.push_back(std::string("settings.json: not valid JSON: ") + e.what());
        return false;
    }
    return true;
}

}  // namespace

bool readPictureSizes(const std::string& folder, std::map<std::string, ArtInfo>& out,
                      std::string& error) {
    ContentErrors errors;
    loadArt(folder, out, errors);
    for (const std::string& e : errors.list) error += (error.empty() ? "" : "\n") + e;
    return errors.empty();
}

std::optional<std::pair<double, double>> readPictureSize(const std::string& path) {
    std::pair<double, double> size;
    if (!sizeOfPicture(path, size).empty()) return std::nullopt;
    return size;
}

std::string fileUrl(const std::string& absolutePath) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : absolutePath) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string findContentFolder(const std::string& programDir) {
    std::vector<fs::path> candidates = {fs::path(programDir) / "content",
                                        fs::path(programDir) / ".." / "content"};
#ifdef FC_SOURCE_CONTENT
    candidates.emplace_back(FC_SOURCE_CONTENT);
#endif
    for (auto& c : candidates) {
        std::error_code ec;
        if (fs::is_directory(c / "symbols", ec)) return fs::weakly_canonical(c).string();
    }
    return (fs::path(programDir) / "content").string();
}

bool loadContent(const std::string& folderName, const ClassRegistry& classes, LoadedContent& out,
                 std::string& error) {
    fs::path folder(folderName);
    out.folder = folderName;
    ContentErrors errors;
    std::error_code ec;
    if (!fs::is_directory(folder / "symbols", ec)) {
        error = folderName + ": no content folder (expected a 'symbols' folder in it)";
        return false;
    }
    // Pictures: every SVG under art/, by id "folder/name" (or the index of them a web build
    // made, whose pictures come later). Read on a thread of their own
    // while the symbols are parsed: the two are independent and each a part of start-up.
    // A web page without threads reads them when they are wanted.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    constexpr auto policy = std::launch::deferred;
#else
    constexpr auto policy = std::launch::async;
#endif
    auto pictures = std::async(policy, [&folder] {
        std::pair<std::map<std::string, ArtInfo>, ContentErrors> found;
        loadArtOrIndex(folder, found.first, found.second);
        return found;
    });
    // Symbols.
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(folder / "symbols", ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    // Read as JSON on a few threads at once (the slow half), then into symbols in the files'
    // order, so that what is found, and said, is as if read one by one.
    struct Read {
        bool readable = false;
        nlohmann::json doc;
        std::string error;
    };
    std::vector<Read> reads(files.size());
    std::atomic<std::size_t> next{0};
    auto readSome = [&] {
        for (std::size_t i; (i = next++) < files.size();) {
            std::string text;
            reads[i].readable = readFile(files[i], text);
            if (reads[i].readable)
                reads[i].error = readSymbolsJson(rel(files[i], folder), text, reads[i].doc);
        }
    };
    std::vector<std::future<void>> readers;
    for (int t = 0; t < kSymbolReaders; ++t) readers.push_back(std::async(policy, readSome));
    for (auto& r : readers) r.get();
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string name = rel(files[i], folder);
        if (!reads[i].readable)
            errors.list.push_back(name + ": unreadable");
        else if (!reads[i].error.empty())
            errors.list.push_back(reads[i].error);
        else
            parseSymbolsJson(name, reads[i].doc, out.content, errors);
    }
    auto [arts, artErrors] = pictures.get();
    out.content.art = std::move(arts);
    errors.list.insert(errors.list.begin(), artErrors.list.begin(), artErrors.list.end());
    loadLinks(folder, out.links, errors);
    finishContent(out.content, classes, errors);
    if (errors.empty()) return true;
    error = errors.list.front();
    if (errors.list.size() > 1) {
        error += "\n(" + std::to_string(errors.list.size() - 1) + " more:)";
        for (size_t i = 1; i < errors.list.size() && i < 40; ++i) error += "\n" + errors.list[i];
    }
    return false;
}

}  // namespace fc
