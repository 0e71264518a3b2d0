// screenwatch: what a player sees, measured from outside the program. Starts a program, reads
// the X display's root window with the shared-memory extension and reports
//   first-pixel <ms>     exec to the first non-black pixel on the display
//   rss-first <kB>       the program's resident memory at that moment
//   pss-first <kB>       its proportional share of memory (shared pages split among users)
// then, for each click given with --click X,Y (display pixels), waits until the program is
// idle (for --settle ms no 100 ms stretch using more than --idle-share percent of one core:
// a view that animates never comes to a full rest), clicks like a mouse (XTest) and reports
//   click <n> <ms>       button release to the first changed pixel (-1: nothing changed)
//   click-cpu <n> <ms>   CPU time the program used from the click until its last busy stretch
// and at the end (after --wait ms, or once idle after clicks)
//   rss-end <kB>
//   pss-end <kB>
// The program is then asked to quit (SIGTERM) and, if it does not, killed.
// Usage: screenwatch [--settle MS] [--idle-share PERCENT] [--wait MS] [--click X,Y]...
//        -- PROGRAM [ARGS...]
// The display should start black (Xvfb -br) and be as large as the window.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// XTest from the installed library, so building this tool needs no extra headers.
struct XTest {
    using Motion = int (*)(Display*, int, int, int, unsigned long);
    using Button = int (*)(Display*, unsigned, Bool, unsigned long);
    Motion motion = nullptr;
    Button button = nullptr;
    XTest() {
        void* lib = dlopen("libXtst.so.6", RTLD_NOW);
        if (!lib) return;
        motion = reinterpret_cast<Motion>(dlsym(lib, "XTestFakeMotionEvent"));
        button = reinterpret_cast<Button>(dlsym(lib, "XTestFakeButtonEvent"));
    }
};

class DisplayGrab {
  public:
    bool open() {
        dpy_ = XOpenDisplay(nullptr);
        if (!dpy_ || !XShmQueryExtension(dpy_)) return false;
        int s = DefaultScreen(dpy_);
        w_ = DisplayWidth(dpy_, s);
        h_ = DisplayHeight(dpy_, s);
        img_ = XShmCreateImage(dpy_, DefaultVisual(dpy_, s), DefaultDepth(dpy_, s), ZPixmap,
                               nullptr, &shm_, w_, h_);
        if (!img_ || img_->bits_per_pixel != 32) return false;
        shm_.shmid = shmget(IPC_PRIVATE, std::size_t(img_->bytes_per_line) * h_, IPC_CREAT | 0600);
        if (shm_.shmid < 0) return false;
        shm_.shmaddr = img_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        if (!XShmAttach(dpy_, &shm_)) return false;
        XSync(dpy_, False);
        shmctl(shm_.shmid, IPC_RMID, nullptr);  // freed once both sides detach
        return true;
    }
    ~DisplayGrab() {
        if (img_) {
            XShmDetach(dpy_, &shm_);
            shmdt(shm_.shmaddr);
        }
        if (dpy_) XCloseDisplay(dpy_);
    }
    void grab() { XShmGetImage(dpy_, DefaultRootWindow(dpy_), img_, 0, 0, AllPlanes); }
    std::size_t bytes() const { return std::size_t(img_->bytes_per_line) * h_; }
    const char* data() const { return img_->data; }
    bool anyLit() const {
        for (int y = 0; y < h_; ++y) {
            auto* row = reinterpret_cast<const unsigned*>(img_->data + y * img_->bytes_per_line);
            for (int x = 0; x < w_; ++x)
                if (row[x] & 0xffffffu) return true;
        }
        return false;
    }
    void click(const XTest& xt) {
        xt.button(dpy_, 1, True, CurrentTime);
        xt.button(dpy_, 1, False, CurrentTime);
        XFlush(dpy_);
    }
    void move(const XTest& xt, int x, int y) {
        xt.motion(dpy_, -1, x, y, CurrentTime);
        XFlush(dpy_);
    }

  private:
    Display* dpy_ = nullptr;
    XImage* img_ = nullptr;
    XShmSegmentInfo shm_{};
    int w_ = 0, h_ = 0;
};

long cpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), {});
    auto close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::atol(field.c_str());
        if (i == 15) stime = std::atol(field.c_str());
    }
    return utime + stime;
}

// A "Name:  <n> kB" line of a /proc file of `pid`, or -1.
long procKb(pid_t pid, const char* file, const std::string& name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(name, 0) == 0) return std::atol(line.c_str() + name.size());
    return -1;
}

long rssKb(pid_t pid) {
    return procKb(pid, "status", "VmRSS:");
}

long pssKb(pid_t pid) {
    return procKb(pid, "smaps_rollup", "Pss:");
}

bool alive(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

// Waits until the program has been idle for `settleMs` (at most 20 s): no stretch of 100 ms
// in which it used more than `sharePercent` of one core (0: any CPU time at all; more lets a
// view that animates count as idle). Returns the CPU ticks it had used when its last busy
// stretch ended.
long waitIdle(pid_t pid, int settleMs, double sharePercent) {
    static const long hz = sysconf(_SC_CLK_TCK);
    constexpr double kStretchMs = 100;
    const double allowed = sharePercent / 100.0 * double(hz) * kStretchMs / 1000.0;
    auto t0 = Clock::now();
    double stretchFrom = 0, busyUntil = 0;
    long stretchTicks = cpuTicks(pid), busyTicks = stretchTicks;
    while (msSince(t0) < 20000 && alive(pid)) {
        pause(10);
        double now = msSince(t0);
        long ticks = cpuTicks(pid);
        if (sharePercent <= 0 ? ticks != stretchTicks : now - stretchFrom >= kStretchMs) {
            if (double(ticks - stretchTicks) > allowed) {
                busyUntil = now;
                busyTicks = ticks;
            }
            stretchFrom = now;
            stretchTicks = ticks;
        }
        if (now - busyUntil >= settleMs) return busyTicks;
    }
    return cpuTicks(pid);
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return;
        pause(10);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    int settleMs = 300, waitMs = 0;
    double idleShare = 0;
    std::vector<std::pair<int, int>> clicks;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        std::string a = argv[i];
        if (a == "--settle" && i + 1 < argc) {
            settleMs = std::atoi(argv[++i]);
        } else if (a == "--idle-share" && i + 1 < argc) {
            idleShare = std::atof(argv[++i]);
        } else if (a == "--wait" && i + 1 < argc) {
            waitMs = std::atoi(argv[++i]);
        } else if (a == "--click" && i + 1 < argc) {
            int x = 0, y = 0;
            if (std::sscanf(argv[++i], "%d,%d", &x, &y) != 2) {
                std::fprintf(stderr, "screenwatch: bad click '%s'\n", argv[i]);
                return 2;
            }
            clicks.push_back({x, y});
        } else {
            std::fprintf(stderr, "screenwatch: unknown option '%s'\n", a.c_str());
            return 2;
        }
    }
    if (i + 1 >= argc) {
        std::fprintf(stderr,
                     "usage: screenwatch [--settle MS] [--idle-share PERCENT] [--wait MS] "
                     "[--click X,Y]... -- PROGRAM [ARGS...]\n");
        return 2;
    }
    DisplayGrab screen;
    if (!screen.open()) {
        std::fprintf(stderr, "screenwatch: no X display with the shared-memory extension\n");
        return 1;
    }
    XTest xt;
    if (!clicks.empty() && (!xt.motion || !xt.button)) {
        std::fprintf(stderr, "screenwatch: XTest (libXtst.so.6) is missing\n");
        return 1;
    }
    screen.grab();
    if (screen.anyLit()) {
        std::fprintf(stderr, "screenwatch: the display is not black before the start\n");
        return 1;
    }

    auto t0 = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[i + 1], argv + i + 1);
        std::perror("screenwatch: exec");
        _exit(127);
    }
    double first = -1;
    while (msSince(t0) < 60000 && alive(pid)) {
        screen.grab();
        if (screen.anyLit()) {
            first = msSince(t0);
            break;
        }
        pause(1);
    }
    if (first < 0) {
        std::fprintf(stderr, "screenwatch: nothing drawn within 60 s\n");
        stop(pid);
        return 1;
    }
    std::printf("first-pixel %.1f\nrss-first %ld\npss-first %ld\n", first, rssKb(pid), pssKb(pid));
    std::fflush(stdout);

    if (waitMs > 0) pause(waitMs);
    const double msPerTick = 1000.0 / double(sysconf(_SC_CLK_TCK));
    std::vector<char> before;
    long ticksAtClick = -1;
    for (std::size_t n = 0; n < clicks.size(); ++n) {
        screen.move(xt, clicks[n].first, clicks[n].second);
        long quietFrom = waitIdle(pid, settleMs, idleShare);
        if (n > 0)
            std::printf("click-cpu %zu %.0f\n", n, double(quietFrom - ticksAtClick) * msPerTick);
        screen.grab();
        before.assign(screen.data(), screen.data() + screen.bytes());
        ticksAtClick = cpuTicks(pid);
        auto tc = Clock::now();
        screen.click(xt);
        double ms = -1;
        while (msSince(tc) < 2000) {
            screen.grab();
            if (std::memcmp(before.data(), screen.data(), before.size()) != 0) {
                ms = msSince(tc);
                break;
            }
            pause(0);
        }
        std::printf("click %zu %.1f\n", n + 1, ms);
        std::fflush(stdout);
    }
    if (!clicks.empty()) {
        long quietFrom = waitIdle(pid, settleMs, idleShare);
        std::printf("click-cpu %zu %.0f\n", clicks.size(),
                    double(quietFrom - ticksAtClick) * msPerTick);
    }
    std::printf("rss-end %ld\npss-end %ld\n", rssKb(pid), pssKb(pid));
    std::fflush(stdout);
    stop(pid);
    return 0;
}
