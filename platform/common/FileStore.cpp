#include "FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace fc {

FileStore::FileStore(std::string folder, const std::string& name, Log& log)
    : folder_(std::move(folder)), log_(log) {
    path_ = (fs::path(folder_) / (name + ".json")).string();
    load();
}

std::string FileStore::encode(const std::map<std::string, StoreValue>& values) {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) {
        if (auto* i = std::get_if<std::int64_t>(&v))
            j[k] = *i;
        else
            j[k] = std::get<std::string>(v);
    }
    return j.dump(1) + "\n";
}

bool FileStore::decode(const std::string& text, std::map<std::string, StoreValue>& out) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    if (!j.is_object()) return false;
    std::map<std::string, StoreValue> values;
    for (auto& [k, v] : j.items()) {
        if (v.is_number_integer())
            values[k] = v.get<std::int64_t>();
        else if (v.is_string())
            values[k] = v.get<std::string>();
        else
            return false;
    }
    out = std::move(values);
    return true;
}

void FileStore::load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        setAside("cannot be read");
        return;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (!decode(ss.str(), values_)) {
        values_.clear();
        setAside("is damaged");
    }
}

void FileStore::setAside(const std::string& why) {
    std::string aside = path_ + ".bad-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec); ++n)  // never over an earlier bad file
        aside = path_ + ".bad-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(n);
    fs::rename(path_, aside, ec);
    if (ec)
        log_.warn("save file " + path_ + " " + why + " and could not be moved aside (" +
                  ec.message() + "); starting from a fresh store");
    else
        log_.warn("save file " + path_ + " " + why + "; kept as " + aside +
                  ", starting from a fresh store");
}

bool FileStore::writeAtomically(const std::string& text) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = text.data();
    size_t left = text.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tmp.c_str(), path_.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<StoreValue> FileStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void FileStore::set(const std::string& key, StoreValue value) {
    values_[key] = std::move(value);
}

void FileStore::flush() {
    if (writeAtomically(encode(values_))) {
        warnedWrite_ = false;
        return;
    }
    if (!warnedWrite_) {
        log_.warn("cannot write save file " + path_ + " (" + std::strerror(errno) +
                  "); progress is kept in memory for this session");
        warnedWrite_ = true;
    }
}

void FileStore::clear() {
    values_.clear();
    std::error_code ec;
    fs::remove(path_, ec);
}

}  // namespace fc
