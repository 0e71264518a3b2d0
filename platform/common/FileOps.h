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

// Where a file at `path` is really written: the target of a link at `path` (also a link whose
// target does not exist yet), so the link goes on pointing at what is saved; `path` itself
// when it is no link.
std::string writeThroughLink(const std::string& path);

// Replaces the file at `path` with `text` atomically and durably: a new file created
// exclusively beside it (never through a link or over a pipe someone left there), flushed,
// renamed over `path`, and the folder synced. False with `why` set; nothing is left behind.
bool replaceFile(const std::string& path, const std::string& text, std::string& why);

// Removes what replaceFile(path) left half-written when its process died: the files and
// links named "<path>.tmp..." beside it. Only for the holder of the lock that says no other
// copy is writing now.
void removeStaleTemporaries(const std::string& path);

// A lock on a file and on its folder, held while this object lives; one holder at a time
// across processes, even when the lock file itself cannot be had.
class FileLock {
  public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return folderFd_ >= 0; }
    // True when another process holds the lock (as opposed to no lock being possible).
    bool heldElsewhere() const { return elsewhere_; }
    // Why the lock could not be taken, when it was neither taken nor held elsewhere.
    const std::string& why() const { return why_; }

  private:
    void release();
    int fd_ = -1, folderFd_ = -1;
    bool elsewhere_ = false;
    std::string why_;
};

}  // namespace fc
