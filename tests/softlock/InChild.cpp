/*
 * Forks, runs the check in the child and sends its fault text back through a pipe; the exit status
 * tells a pass, a fault and a crash apart.
 */
#include "InChild.h"

#include <sys/wait.h>
#include <unistd.h>

namespace fc {

std::string inChild(const std::function<std::string()>& check) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    pid_t kid = ::fork();
    if (kid < 0) return "no fork";
    if (kid == 0) {
        ::close(fds[0]);
        std::string fault = check();
        if (!fault.empty()) (void)!::write(fds[1], fault.data(), fault.size());
        ::_exit(fault.empty() ? 0 : 1);
    }
    ::close(fds[1]);
    std::string fault;
    char buf[512];
    // Read to the end before waiting: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) fault.append(buf, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(kid, &status, 0);
    if (!WIFEXITED(status))
        return "the check crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
    if (WEXITSTATUS(status) != 0 && fault.empty()) return "the check failed";
    return fault;
}

}  // namespace fc
