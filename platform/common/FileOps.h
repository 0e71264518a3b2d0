// Small POSIX file steps for the save file, each reporting failure as a reason instead of
// throwing or blocking.
#pragma once

#include <cstddef>
#include <string>

namespace fc {

// What reading a file found.
enum class ReadResult {
    Ok,        // `out` holds the bytes
    Missing,   // nothing at the path
    NotAFile,  // a folder, pipe, device or socket: never read
    TooLarge,  // a regular file larger than the limit
    Failed,    // could not be opened or read; `why` says why
};

// Reads a regular file of at most `limit` bytes. Never blocks on a pipe or a device: the
// path is opened without blocking and only a regular file is read.
ReadResult readRegularFile(const std::string& path, std::size_t limit, std::string& out,
                           std::string& why);

// Writes `text` to a new file created exclusively under a name beginning with `prefix`
// (the rest is made unique), flushed to disk. Returns the file's path, or "" with `why`
// set; a failed attempt leaves no file behind.
std::string writeNewFile(const std::string& prefix, const std::string& text, std::string& why);

// Makes the entries of a folder (a rename, a removal) durable.
bool syncFolder(const std::string& folder, std::string& why);

// A lock on a file held while this object lives; one holder at a time across processes.
class FileLock {
  public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }
    // True when another process holds the lock (as opposed to no lock being possible).
    bool heldElsewhere() const { return elsewhere_; }

  private:
    int fd_ = -1;
    bool elsewhere_ = false;
};

}  // namespace fc
