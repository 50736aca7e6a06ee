#include "app/cli/RendererProcess.h"

#include "process/InstallLayout.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tv {

namespace {

bool runnableFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Closes a descriptor when the scope ends.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// Copies what can be read from `fd` now to `err`; false once the pipe is closed
// at the other end or failed.
bool copyAvailable(int fd, std::ostream& err)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            err.write(buffer, n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return n < 0 && errno == EAGAIN;
    }
}

} // namespace

std::string findRenderer(const char* variable, const std::string& self, const std::string& selfError,
                         std::string& why)
{
    if (variable && *variable) {
        if (variable[0] == '/')
            return variable;
        why = std::string(kRendererVariable) + " must name the picture renderer by an absolute path, not \"" +
              variable + "\"";
        return {};
    }
    if (self.empty()) {
        why = "the picture renderer cannot be found, as the batch tool's own path cannot be read (" + selfError +
              "); " + kRendererVariable + " may name it by its absolute path";
        return {};
    }
    const std::vector<std::filesystem::path> folders = HelperFolders(std::filesystem::path(self).parent_path());
    for (const std::filesystem::path& folder : folders) {
        const std::string candidate = (folder / kRendererName).string();
        if (runnableFile(candidate))
            return candidate;
    }
    why = std::string("the picture renderer ") + kRendererName + " is neither in " + folders[0].string() +
          " nor in " + folders[1].string() + "; it is built with the viewer (" + kRendererVariable +
          " may name another by its absolute path)";
    return {};
}

int runRenderer(const std::string& program, const std::vector<std::string>& args, std::ostream& err,
                std::chrono::seconds timeLimit)
{
    std::string selfError, why;
    const std::string self = OwnExecutable(selfError);
    const std::string path = findRenderer(std::getenv(kRendererVariable), self, selfError, why);
    if (path.empty()) {
        err << program << ": render: " << why << "\n";
        return 1;
    }
    if (::access(path.c_str(), X_OK) != 0) {
        err << program << ": render: the picture renderer " << path << " cannot be run (" << std::strerror(errno)
            << "); it is built with the viewer\n";
        return 1;
    }
    // The renderer's first argument is the name its messages begin with.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        err << program << ": render: " << std::strerror(errno) << "\n";
        return 1;
    }
    Descriptor output(pipeEnds[0]);
    // The renderer's standard error blocks as a pipe's normally does.
    ::fcntl(pipeEnds[1], F_SETFL, ::fcntl(pipeEnds[1], F_GETFL) & ~O_NONBLOCK);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        err << program << ": render: the picture renderer " << path << " could not be started ("
            << std::strerror(spawned) << ")\n";
        return 1;
    }
    // The renderer's end is watched, not its standard error alone: a program
    // it started may hold that open after it is gone.
    // Through syscall(): the C library's own declaration lacks C linkage.
    Descriptor ended(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    if (ended.get() < 0) {
        const int error = errno;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        err << program << ": render: the picture renderer cannot be watched (" << std::strerror(error) << ")\n";
        return 1;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    bool reading = true, exited = false;
    int pollError = 0;
    while (!exited && pollError == 0) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd fds[2] = {{ended.get(), POLLIN, 0}, {output.get(), POLLIN, 0}};
        const int ready = ::poll(fds, reading ? 2 : 1, static_cast<int>(std::min<long long>(left.count(), 60000)));
        if (ready < 0) {
            if (errno != EINTR)
                pollError = errno;
            continue;
        }
        if (reading && fds[1].revents != 0)
            reading = copyAvailable(output.get(), err);
        exited = (fds[0].revents & POLLIN) != 0;
    }
    if (exited) {
        // What it wrote last is still in the pipe.
        if (reading)
            copyAvailable(output.get(), err);
    } else {
        ::kill(pid, SIGKILL);
        if (pollError != 0)
            err << program << ": render: " << std::strerror(pollError) << "\n";
        else
            err << program << ": render: the picture renderer did not finish within " << timeLimit.count()
                << " s and was stopped\n";
    }
    err.flush();
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            err << program << ": render: " << std::strerror(errno) << "\n";
            return 1;
        }
    }
    if (!exited)
        return 1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    err << program << ": render: the picture renderer stopped"
        << (WIFSIGNALED(status) ? std::string(" by signal ") + std::to_string(WTERMSIG(status)) : std::string())
        << "\n";
    return 1;
}

} // namespace tv
