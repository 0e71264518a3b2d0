// The save store as a small JSON file. Every flush replaces the file atomically and
// durably through a temporary file of its own; a damaged file is moved aside and play
// starts from a fresh store; when the folder cannot be written, play goes on with the values
// in memory. Only one running copy of the game writes the file: it holds a lock file for
// as long as the store is open, and a second copy plays without saving.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Services.h"

namespace fc {

class FileLock;

class FileStore : public KeyValueStore {
  public:
    // Save files larger than this are not ours: they are set aside unread.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // The store `name` lives in `folder` as <name>.json.
    FileStore(std::string folder, const std::string& name, Log& log);
    ~FileStore() override;

    std::optional<StoreValue> get(const std::string& key) const override;
    void set(const std::string& key, StoreValue value) override;
    void erase(const std::string& key) override { values_.erase(key); }
    void flush() override;
    void clear() override;

    // While held, a flush only notes that the file is behind; writePending() then writes it
    // (the desktop does so right after each frame is presented, so no click waits for the
    // disk). The file is also written when the store closes.
    void holdFlushes(bool hold) { holdFlushes_ = hold; }
    void writePending();

    // The path the file is written at (the target when the store is a link).
    const std::string& path() const { return path_; }
    // False when another running copy of the game holds the store, or its lock cannot be
    // taken: nothing is written. notSavingReason() then says which.
    bool saving() const { return saving_; }
    const std::string& notSavingReason() const { return notSaving_; }
    bool heldByAnotherCopy() const { return heldElsewhere_; }

    // Serialised form of a set of values (never throws: text that is not valid UTF-8 is
    // written with replacement characters), and back. decode is false for anything that is
    // not a JSON object; otherwise it keeps every integer and string value and lists the keys
    // of any other shape in `dropped`.
    static std::string encode(const std::map<std::string, StoreValue>& values,
                              bool* replaced = nullptr);
    static bool decode(const std::string& text, std::map<std::string, StoreValue>& out,
                       std::vector<std::string>* dropped = nullptr);

  private:
    void load();
    void write();
    void setAside(const std::string& why);
    void keepCopy(const std::string& text, const std::string& why);
    void clearStaleTemporaries() const;
    bool writeAtomically(const std::string& text, std::string& why);
    void warnWriteOnce(const std::string& what);

    std::string folder_, path_, tmpPrefix_;
    Log& log_;
    std::unique_ptr<FileLock> lock_;
    bool saving_ = true;
    std::string notSaving_;
    bool heldElsewhere_ = false;
    std::map<std::string, StoreValue> values_;
    bool warnedWrite_ = false, warnedText_ = false;
    bool holdFlushes_ = false, pending_ = false;
};

}  // namespace fc
