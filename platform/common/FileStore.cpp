/*
 * Keeps a map of named integers and strings in memory and mirrors it to one JSON file. The
 * constructor settles the path, takes the lock beside it, clears leftovers and then loads; the
 * order matters, because only the holder of the lock may delete, move or write files. Reads and
 * changes touch only the map; a flush marks it as pending, and the whole map is then written at
 * once or, while flushes are held, when writePending() is called or the store closes. Without the
 * lock the saved values are still loaded, but nothing is written.
 */
#include "FileStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "FileOps.h"

namespace fs = std::filesystem;

namespace fc {

FileStore::FileStore(std::string folder, const std::string& name, Log& log) : log_(log) {
    fs::path file = fs::path(folder) / (name + ".json");
    std::error_code ec;
    // A store that is a link is written through to its target, so the link goes on holding
    // the save (a link to something that is not a file is set aside on loading).
    std::string target = writeThroughLink(file.string());
    auto kind = fs::status(target, ec).type();
    if (target != file.string() &&
        (kind == fs::file_type::regular || kind == fs::file_type::not_found))
        file = target;
    // The lock's name is built from this resolved path, so a copy that opens the store through the
    // link and one that opens the target directly compete for the same lock.
    path_ = file.string();
    folder_ = file.parent_path().string();
    tmpPrefix_ = path_ + ".tmp-";
    // The lock file lives in this folder, so the folder has to exist first. An error is not
    // examined here; what counts is whether the lock is held afterwards.
    fs::create_directories(folder_, ec);
    lock_ = std::make_unique<FileLock>(path_ + ".lock");
    if (!lock_->held()) {
        // Held by another copy, or impossible to take (a folder, a link or an unreadable file
        // at its place): either way another copy may be saving, so this one never writes.
        saving_ = false;
        heldElsewhere_ = lock_->heldElsewhere();
        notSaving_ = heldElsewhere_ ? "is in use by another copy of the game"
                                    : "cannot be locked (" + lock_->why() + ")";
        log_.warn("save file " + path_ + " " + notSaving_ + "; this copy plays without saving");
    } else {
        clearStaleTemporaries();  // only the holder of the lock: no copy is saving now
    }
    load();
}

// Writes what a held flush left over. This body runs before the members are destroyed, so the lock
// is still held during the last write.
FileStore::~FileStore() {
    writePending();
}

std::string FileStore::encode(const std::map<std::string, StoreValue>& values, bool* replaced) {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) {
        if (auto* i = std::get_if<std::int64_t>(&v))
            j[k] = *i;
        else
            j[k] = std::get<std::string>(v);
    }
    // The strict form throws on text that is not valid UTF-8; only then is the lenient form used,
    // and `replaced` tells the caller that the saved text differs from the one in memory.
    try {
        return j.dump(1) + "\n";
    } catch (const nlohmann::json::exception&) {
        if (replaced) *replaced = true;
        return j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    }
}

bool FileStore::decode(const std::string& text, std::map<std::string, StoreValue>& out,
                       std::vector<std::string>* dropped) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    if (!j.is_object()) return false;
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::map<std::string, StoreValue> values;
    for (auto& [k, v] : j.items()) {
        // Checked before is_number_integer(), which is true for unsigned numbers too:
        // 9223372036854775808, one above the limit, would turn negative when read as a signed
        // number.
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > kMax) {
            if (dropped) dropped->push_back(k);
        } else if (v.is_number_integer()) {
            values[k] = v.get<std::int64_t>();
        } else if (v.is_string()) {
            values[k] = v.get<std::string>();
        } else if (dropped) {
            dropped->push_back(k);
        }
    }
    // Assigned only once the whole text has been read, so `out` keeps what it had when the result
    // is false.
    out = std::move(values);
    return true;
}

// Must run after the lock has been tried, because setAside() and keepCopy() look at saving_ to
// decide whether they may touch the file. A missing file is a normal first start and gives no
// warning.
void FileStore::load() {
    std::string text, why;
    switch (readRegularFile(path_, kMaxFileBytes, text, why)) {
        case ReadResult::Missing:
            return;
        case ReadResult::NotAFile:
            return setAside("is not a regular file");
        case ReadResult::TooLarge:
            return setAside("is larger than " + std::to_string(kMaxFileBytes) + " bytes");
        case ReadResult::Failed:
            return setAside("cannot be read (" + why + ")");
        case ReadResult::Ok:
            break;
    }
    std::vector<std::string> dropped;
    if (!decode(text, values_, &dropped)) {
        values_.clear();
        return setAside("is damaged");
    }
    if (dropped.empty()) return;
    std::string keys;
    for (auto& k : dropped) keys += (keys.empty() ? "'" : ", '") + k + "'";
    keepCopy(text, "holds values of a foreign shape (" + keys + "), which are dropped");
}

void FileStore::setAside(const std::string& why) {
    if (!saving_) {
        log_.warn("save file " + path_ + " " + why +
                  "; left as it is for the other copy, starting from a fresh store");
        return;
    }
    // A rename replaces an existing file without asking, so a free name is looked for: two bad
    // files at time 100 become .bad-100 and .bad-100-1. symlink_status() also counts a link whose
    // target is gone as taken.
    std::string stem = path_ + ".bad-" + std::to_string(std::time(nullptr));
    std::string aside = stem;
    std::error_code ec;
    for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n)  // never over an earlier one
        aside = stem + "-" + std::to_string(n);
    fs::rename(path_, aside, ec);
    if (ec)
        log_.warn("save file " + path_ + " " + why + " and could not be moved aside (" +
                  ec.message() + "); starting from a fresh store");
    else
        log_.warn("save file " + path_ + " " + why + "; kept as " + aside +
                  ", starting from a fresh store");
}

void FileStore::keepCopy(const std::string& text, const std::string& why) {
    if (!saving_) {
        log_.warn("save file " + path_ + " " + why);
        return;
    }
    std::string copyWhy;
    std::string copy =
        writeNewFile(path_ + ".bad-" + std::to_string(std::time(nullptr)) + "-", text, copyWhy);
    if (copy.empty()) {
        // Without a copy the original stays as it is until the next save.
        log_.warn("save file " + path_ + " " + why + "; no copy could be kept (" + copyWhy + ")");
        return;
    }
    log_.warn("save file " + path_ + " " + why + "; the original is kept as " + copy);
    // The original text is safe in the copy by now, so the file can be rewritten without the
    // dropped values, and the next start finds nothing to drop.
    flush();
}

void FileStore::clearStaleTemporaries() const {
    // Temporaries of a copy that died mid-save (the lock says no copy is saving now).
    removeStaleTemporaries(path_);
}

bool FileStore::writeAtomically(const std::string& text, std::string& why) {
    std::error_code ec;
    // The folder may have been removed while the game ran, so it is made again before each write.
    fs::create_directories(folder_, ec);
    return replaceFile(path_, text, why);
}

void FileStore::warnWriteOnce(const std::string& what) {
    if (warnedWrite_) return;
    log_.warn(what + "; progress is kept in memory for this session");
    warnedWrite_ = true;
}

std::optional<StoreValue> FileStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void FileStore::set(const std::string& key, StoreValue value) {
    values_[key] = std::move(value);
}

// set() and erase() mark nothing as pending, so a change reaches the disk only after a flush.
void FileStore::flush() {
    if (!saving_) return;
    pending_ = true;
    if (!holdFlushes_) writePending();
}

void FileStore::writePending() {
    if (!pending_) return;
    // Cleared before writing, so a failed write is not repeated on every call; the next flush
    // writes the whole map again, with whatever failed before.
    pending_ = false;
    write();
}

void FileStore::write() {
    bool replaced = false;
    std::string text = encode(values_, &replaced);
    if (replaced && !warnedText_) {
        log_.warn("a saved text is not valid UTF-8; it is saved with replacement characters");
        warnedText_ = true;
    }
    std::string why;
    if (writeAtomically(text, why)) {
        // A success re-arms the warning: a run of failures is reported once, but a new failure
        // after a good write is reported again.
        warnedWrite_ = false;
        return;
    }
    warnWriteOnce("cannot write save file " + path_ + " (" + why + ")");
}

void FileStore::clear() {
    values_.clear();
    pending_ = false;  // what was to be written is what is being deleted
    if (!saving_) return;
    std::error_code ec;
    fs::remove(path_, ec);
    std::string why = ec ? ec.message() : "";
    // Removing a file that is not there is no error, so clearing an empty store passes. The folder
    // is synced only after a removal that worked.
    if (ec || !syncFolder(folder_, why)) {
        warnWriteOnce("cannot delete save file " + path_ + " (" + why + ")");
        return;
    }
    warnedWrite_ = false;
}

}  // namespace fc
