/*
 * Keeps the saved values in a map filled from local storage once, at construction; get and set
 * touch only that map. flush writes the whole map back under the store's name, so changes made
 * since the last flush do not outlive the page. clear needs no flush, as it removes the stored key
 * at once.
 */
#include "WebStore.h"

#include <cstdlib>
#include <ctime>

#include "FileStore.h"
#include "WebGlue.h"

namespace fc {

namespace {
// Takes a string the glue allocated.
std::string take(char* s) {
    // The glue returns null for a successful write, which becomes an empty string here; free
    // accepts null too.
    std::string out = s ? s : "";
    std::free(s);
    return out;
}
}  // namespace

WebStore::WebStore(std::string name, Log& log) : name_(std::move(name)), log_(log) {
    load();
}

void WebStore::load() {
    char* text = nullptr;
    int found = fc_js_storage_read(name_.c_str(), &text);
    std::string value = take(text);
    if (found < 0) {
        log_.warn("save: no local storage (" + value +
                  ") — progress is kept only until the page closes");
        // The warning above covers writes too, so flush stays quiet until one succeeds.
        warnedWrite_ = true;
        return;
    }
    // One limit with the desktop's file: a larger value is not ours, and is kept aside unread.
    bool tooLarge = value.size() > FileStore::kMaxFileBytes;
    if (found == 0 || (!tooLarge && FileStore::decode(value, values_))) return;
    // Drops any entries a failed decode may have left, so the fresh store starts empty.
    values_.clear();
    const char* what = tooLarge ? "is larger than 1 MiB" : "is damaged";
    std::string aside = name_ + ".bad-" + std::to_string(std::time(nullptr));
    std::string why = take(fc_js_storage_write(aside.c_str(), value.c_str()));
    fc_js_storage_remove(name_.c_str());
    if (why.empty())
        log_.warn("save: the stored " + name_ + " " + what + "; kept as " + aside +
                  ", starting from a fresh store");
    else
        log_.warn("save: the stored " + name_ + " " + what + " and could not be kept aside (" +
                  why + "); starting from a fresh store");
}

std::optional<StoreValue> WebStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void WebStore::set(const std::string& key, StoreValue value) {
    values_[key] = std::move(value);
}

void WebStore::flush() {
    std::string why = take(fc_js_storage_write(name_.c_str(), FileStore::encode(values_).c_str()));
    if (why.empty()) {
        // A success arms the warning again, so a run of failures is reported once, at its start.
        warnedWrite_ = false;
        return;
    }
    if (!warnedWrite_)
        log_.warn("save: cannot write to local storage (" + why +
                  "); progress is kept in memory for this session");
    warnedWrite_ = true;
}

void WebStore::clear() {
    values_.clear();
    fc_js_storage_remove(name_.c_str());
}

}  // namespace fc
