#include "app/cli/RendererProcess.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tv {

namespace {

// The running executable's absolute path; empty with the reason in `error`
// when it cannot be read.
std::string ownExecutable(std::string& error)
{
    std::string self(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= self.size() || self[0] != '/') {
        error = n < 0 ? std::strerror(errno) : "not an absolute path";
        return {};
    }
    self.resize(static_cast<std::size_t>(n));
    return self;
}

bool runnableFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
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
    const std::filesystem::path own = std::filesystem::path(self).parent_path();
    const std::filesystem::path folders[] = {own, (own / kInstalledHelpersFolder).lexically_normal()};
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

int runRenderer(const std::string& program, const std::vector<std::string>& args, std::ostream& err)
{
    std::string selfError, why;
    const std::string self = ownExecutable(selfError);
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
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        err << program << ": render: " << std::strerror(errno) << "\n";
        return 1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        err << program << ": render: the picture renderer " << path << " could not be started ("
            << std::strerror(spawned) << ")\n";
        return 1;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0)
            err.write(buffer, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(pipeEnds[0]);
    err.flush();
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            err << program << ": render: " << std::strerror(errno) << "\n";
            return 1;
        }
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    err << program << ": render: the picture renderer stopped"
        << (WIFSIGNALED(status) ? std::string(" by signal ") + std::to_string(WTERMSIG(status)) : std::string())
        << "\n";
    return 1;
}

} // namespace tv
