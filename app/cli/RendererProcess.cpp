#include "app/cli/RendererProcess.h"

#include "process/ChildProcess.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>

#include <unistd.h>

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

} // namespace

std::string findRenderer(const char* variable, const std::string& self, const std::string& selfError,
                         std::string& why)
{
    if (variable && *variable) {
        if (std::filesystem::u8path(variable).is_absolute())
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
        const std::string candidate = (folder / (std::string(kRendererName) + kExecutableSuffix)).string();
        std::string notRunnable;
        if (isRunnableFile(candidate, notRunnable))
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
    const std::string self = ownExecutable(selfError);
    const std::string path = findRenderer(std::getenv(kRendererVariable), self, selfError, why);
    if (path.empty()) {
        err << program << ": render: " << why << "\n";
        return 1;
    }
    std::string notRunnable;
    if (!isRunnableFile(path, notRunnable)) {
        err << program << ": render: the picture renderer " << path << " cannot be run (" << notRunnable
            << "); it is built with the viewer\n";
        return 1;
    }
    // The renderer's first argument is the name its messages begin with.
    std::vector<std::string> arguments{program};
    arguments.insert(arguments.end(), args.begin(), args.end());
    const ChildOutcome run = runProgram(path, arguments, err, timeLimit);
    switch (run.kind) {
    case ChildOutcome::Exited: return run.exitStatus;
    case ChildOutcome::NotStarted:
        err << program << ": render: the picture renderer " << path << " could not be started (" << run.detail
            << ")\n";
        break;
    case ChildOutcome::TimedOut:
        err << program << ": render: the picture renderer did not finish within " << timeLimit.count()
            << " s and was stopped\n";
        break;
    case ChildOutcome::Stopped:
        err << program << ": render: the picture renderer stopped" << (run.detail.empty() ? "" : " " + run.detail)
            << "\n";
        break;
    case ChildOutcome::Failed: err << program << ": render: " << run.detail << "\n"; break;
    }
    return 1;
}

} // namespace tv
