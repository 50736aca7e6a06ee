/*
 * Runs a program to its end on POSIX: posix_spawn starts it with standard error on a pipe. A pidfd
 * for the child and the pipe's non-blocking reading end are then polled together, copying output
 * as it comes, until the child ends or the deadline passes. A timed-out child is killed, and every
 * path past the watch reaps it with waitpid and turns its status into a ChildOutcome.
 */
#include "process/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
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

const char* const kExecutableSuffix = "";

namespace {

// Closes a descriptor when the scope ends.
class Descriptor {
public:
    // -1 means none; copies are forbidden, so each descriptor is closed once.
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
        // A read of 0 is end of file and gives false; EAGAIN means the pipe is empty but still
        // open, so reading goes on later.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            err.write(buffer, n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return n < 0 && errno == EAGAIN;
    }
}

ChildOutcome failed(ChildOutcome::Kind kind, int error)
{
    ChildOutcome outcome;
    outcome.kind = kind;
    outcome.detail = std::strerror(error);
    return outcome;
}

} // namespace

bool isRunnableFile(const std::string& path, std::string& why)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
        return false;
    }
    // stat follows symbolic links; access tests execute permission with the real user and group
    // ids.
    if (::access(path.c_str(), X_OK) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

ChildOutcome runProgram(const std::string& path, const std::vector<std::string>& arguments, std::ostream& errors,
                        std::chrono::milliseconds timeLimit)
{
    // The pointers borrow the strings of `arguments`; the list ends in a null pointer, as the exec
    // family requires.
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return failed(ChildOutcome::Failed, errno);
    Descriptor output(pipeEnds[0]);
    // The child's standard error blocks as a pipe's normally does.
    ::fcntl(pipeEnds[1], F_SETFL, ::fcntl(pipeEnds[1], F_GETFL) & ~O_NONBLOCK);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's copy of the writing end is closed next, so end of file arrives once the child's
    // side is closed.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0)
        return failed(ChildOutcome::NotStarted, spawned);
    // The child's end is watched, not its standard error alone: a program it
    // started may hold that open after it is gone.
    // Through syscall(): the C library's own declaration lacks C linkage.
    Descriptor ended(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    // Without a way to watch it, the child is killed and reaped, so no zombie is left.
    if (ended.get() < 0) {
        const int error = errno;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ChildOutcome outcome = failed(ChildOutcome::Failed, error);
        outcome.detail = "the program cannot be watched (" + outcome.detail + ")";
        return outcome;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    bool reading = true, exited = false;
    int pollError = 0;
    while (!exited && pollError == 0) {
        // Rounded up: with 0.4 ms left the wait is 1 ms, not 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd fds[2] = {{ended.get(), POLLIN, 0}, {output.get(), POLLIN, 0}};
        // Once the pipe has reached end of file, only the pidfd is watched; each wait lasts at
        // most a minute, after which the time left is computed again.
        const int ready = ::poll(fds, reading ? 2 : 1, static_cast<int>(std::min<long long>(left.count(), 60000)));
        if (ready < 0) {
            if (errno != EINTR)
                pollError = errno;
            continue;
        }
        // Hang-up also sets revents, and copyAvailable then reads end of file and stops the
        // reading.
        if (reading && fds[1].revents != 0)
            reading = copyAvailable(output.get(), errors);
        exited = (fds[0].revents & POLLIN) != 0;
    }
    ChildOutcome outcome;
    if (exited) {
        // What it wrote last is still in the pipe.
        if (reading)
            copyAvailable(output.get(), errors);
    } else {
        ::kill(pid, SIGKILL);
        // A poll failure is reported over a timeout; either way the killed child is still reaped
        // below.
        outcome = pollError != 0 ? failed(ChildOutcome::Failed, pollError) : ChildOutcome{ChildOutcome::TimedOut, 0, {}};
    }
    errors.flush();
    int status = 0;
    // Reaps the child in every remaining case, including a killed one, retrying when a signal
    // interrupts.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return failed(ChildOutcome::Failed, errno);
    }
    if (!exited)
        return outcome;
    if (WIFEXITED(status)) {
        outcome.kind = ChildOutcome::Exited;
        outcome.exitStatus = WEXITSTATUS(status);
        return outcome;
    }
    outcome.kind = ChildOutcome::Stopped;
    if (WIFSIGNALED(status))
        outcome.detail = "by signal " + std::to_string(WTERMSIG(status));
    return outcome;
}

} // namespace tv
