#include "FileOps.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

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
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        why = reason(errno);
        return ReadResult::Failed;
    }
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
    // Read straight into a string of the file's size (large files come in one go, not
    // grown and copied piece by piece), to the limit and one byte past it: a file that
    // grew since fstat is still caught.
    std::size_t have = 0;
    if (result == ReadResult::Ok) out.resize(static_cast<std::size_t>(st.st_size) + 1);
    while (result == ReadResult::Ok) {
        if (have == out.size()) out.resize(std::min(out.size() * 2, limit + 1));
        ssize_t n = ::read(fd, out.data() + have, out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = reason(errno);
            result = ReadResult::Failed;
        } else if (n == 0) {
            break;
        } else if (have + static_cast<std::size_t>(n) > limit) {
            result = ReadResult::TooLarge;
        } else {
            have += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    out.resize(have);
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

std::string writeThroughLink(const std::string& path) {
    std::string at = path;
    for (int hop = 0; hop < 8; ++hop) {  // a chain of links, never a loop of them
        char target[4096];
        ssize_t n = ::readlink(at.c_str(), target, sizeof target - 1);
        if (n <= 0) return at;
        std::string t(target, std::size_t(n));
        auto slash = at.rfind('/');
        at = t[0] == '/' || slash == std::string::npos ? t : at.substr(0, slash + 1) + t;
    }
    return path;
}

bool replaceFile(const std::string& path, const std::string& text, std::string& why) {
    std::string tmp = writeNewFile(path + ".tmp-", text, why);
    if (tmp.empty()) return false;
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        why = reason(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    auto slash = path.rfind('/');
    return syncFolder(slash == std::string::npos ? "." : path.substr(0, slash + 1), why);
}

void removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    std::string base = p.filename().string() + ".tmp";
    fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string n = it->path().filename().string();
        if (n.rfind(base, 0) != 0) continue;
        auto st = fs::symlink_status(it->path(), ec);
        if (fs::is_regular_file(st) || fs::is_symlink(st)) fs::remove(it->path(), ec);
    }
}

namespace {

// Takes an exclusive lock on an open descriptor: 1 taken, 0 held by another process, -1 not
// possible (`why` says why).
int lockFd(int fd, std::string& why) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 1;
    if (errno == EWOULDBLOCK) return 0;
    why = reason(errno);
    return -1;
}

}  // namespace

FileLock::FileLock(const std::string& path) {
    // The folder itself is locked too: it can always be opened, so a lock file that cannot be
    // had (a folder, a link or an unreadable file at its place) still leaves one holder.
    auto slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    folderFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int folderLock = folderFd_ < 0 ? (why_ = reason(errno), -1) : lockFd(folderFd_, why_);
    if (folderLock != 1) {
        elsewhere_ = folderLock == 0;
        release();
        return;
    }
    // The lock file, which earlier builds of the game hold.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat st {};
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ >= 0 && lockFd(fd_, why_) == 0) {
        elsewhere_ = true;
        release();
    }
}

void FileLock::release() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    if (folderFd_ >= 0) ::close(folderFd_);
    fd_ = folderFd_ = -1;
}

FileLock::~FileLock() {
    release();
}

}  // namespace fc
