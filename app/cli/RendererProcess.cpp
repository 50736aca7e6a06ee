#include "app/cli/RendererProcess.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ostream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tv {

std::string rendererPath()
{
    if (const char* path = std::getenv(kRendererVariable); path && *path)
        return path;
    std::string self(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= self.size())
        return kRendererName;
    self.resize(static_cast<std::size_t>(n));
    const std::size_t slash = self.rfind('/');
    return (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + kRendererName;
}

int runRenderer(const std::string& program, const std::vector<std::string>& args, std::ostream& err)
{
    const std::string path = rendererPath();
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
