/*
 * Wraps POSIX calls for reading, writing, syncing and locking files, and turns errno into text for
 * the caller. A save uses them in order: writeNewFile fills and syncs a fresh file, the caller
 * renames it over the real one, then syncFolder makes the rename last. FileLock keeps a second
 * process from saving over the first.
 */
#include "FileOps.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace fc {

namespace {

std::string reason(int err) {
    return std::strerror(err);
}

// Writes all of `text`; a write that makes no progress is a full disk.
bool writeAll(int fd, const std::string& text, std::string& why) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = reason(errno);
            return false;
        }
        if (n == 0) {
            why = reason(ENOSPC);
            return false;
        }
        // A write may take only part of the bytes, so the next round goes on from where this one
        // stopped.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

ReadResult readRegularFile(const std::string& path, std::size_t limit, std::string& out,
                           std::string& why) {
    // O_NONBLOCK lets the open of a pipe without a writer return at once, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        why = reason(errno);
        return ReadResult::Failed;
    }
    // fstat asks the open descriptor, so type and size belong to the very file being read even if
    // the path is replaced meanwhile.
    struct stat st {};
    ReadResult result = ReadResult::Ok;
    if (::fstat(fd, &st) != 0) {
        why = reason(errno);
        result = ReadResult::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        result = ReadResult::NotAFile;
    } else if (static_cast<unsigned long long>(st.st_size) > limit) {
        result = ReadResult::TooLarge;
    }
    out.clear();
    // Read to the limit and one byte past it: a file that grew since fstat is still caught.
    char buf[16384];
    while (result == ReadResult::Ok) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = reason(errno);
            result = ReadResult::Failed;
        } else if (n == 0) {
            break;
        } else if (out.size() + static_cast<std::size_t>(n) > limit) {
            // With a limit of 10 and 8 bytes held, a read of 3 makes 11 and is refused; a read of
            // 2 fits exactly.
            result = ReadResult::TooLarge;
        } else {
            out.append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    if (result != ReadResult::Ok) out.clear();
    return result;
}

std::string writeNewFile(const std::string& prefix, const std::string& text, std::string& why) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 16; ++attempt) {
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        // The process id and counter keep names apart; O_EXCL below settles any clash that
        // remains, and the loop then tries another name.
        std::string path = prefix + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                           "-" + std::to_string(stamp % 1000000);
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;  // someone else's name: take another
            why = reason(errno);
            return "";
        }
        bool ok = writeAll(fd, text, why);
        if (ok && ::fsync(fd) != 0) {
            why = reason(errno);
            ok = false;
        }
        // Closing can still report a failed write. An earlier reason is kept, since `why` is
        // replaced only while all went well.
        if (::close(fd) != 0 && ok) {
            why = reason(errno);
            ok = false;
        }
        if (ok) return path;
        ::unlink(path.c_str());
        return "";
    }
    why = "no free temporary name";
    return "";
}

bool syncFolder(const std::string& folder, std::string& why) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot open the folder to sync it: " + reason(errno);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) why = "cannot sync the folder: " + reason(errno);
    ::close(fd);
    return ok;
}

FileLock::FileLock(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    // No descriptor at all leaves both held() and heldElsewhere() false.
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    // errno is read before close, which could change it.
    elsewhere_ = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace fc
