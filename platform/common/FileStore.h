// The save store as a small JSON file. Every flush replaces the file atomically and
// durably; a damaged file is moved aside and play starts from a fresh store; when the
// folder cannot be written, play goes on with the values in memory.
#pragma once

#include <map>
#include <string>

#include "Services.h"

namespace fc {

class FileStore : public KeyValueStore {
  public:
    // The store `name` lives in `folder` as <name>.json.
    FileStore(std::string folder, const std::string& name, Log& log);

    std::optional<StoreValue> get(const std::string& key) const override;
    void set(const std::string& key, StoreValue value) override;
    void flush() override;
    void clear() override;

    const std::string& path() const { return path_; }
    // Serialised form of a set of values, and back (false for anything malformed).
    static std::string encode(const std::map<std::string, StoreValue>& values);
    static bool decode(const std::string& text, std::map<std::string, StoreValue>& out);

  private:
    void load();
    void setAside(const std::string& why);
    bool writeAtomically(const std::string& text);

    std::string folder_, path_;
    Log& log_;
    std::map<std::string, StoreValue> values_;
    bool warnedWrite_ = false;
};

}  // namespace fc
