/*
 * Finds the picture renderer and runs it as a child process for the batch tool's render command.
 * findRenderer takes an absolute path from the environment variable; otherwise it takes the first
 * runnable file named kRendererName plus the executable suffix among the helper folders of the
 * tool's own path. runRenderer checks that the chosen file can be run, starts it with the program
 * name put before the arguments, and turns each way the child can end into an exit status.
 */
#include "app/cli/RendererProcess.h"

#include "process/ChildProcess.h"
#include "process/InstallLayout.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace tv {

std::string findRenderer(const char* variable, const std::string& self, const std::string& selfError,
                         std::string& why)
{
    // A set, non-empty variable decides alone: the helper folders are not searched, even when the
    // variable is rejected.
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
    const std::vector<std::filesystem::path> folders = HelperFolders(std::filesystem::u8path(self).parent_path());
    // Folders are tried in the order HelperFolders returns them; the first runnable candidate
    // wins, and the reason a candidate is not runnable is dropped.
    for (const std::filesystem::path& folder : folders) {
        const std::string candidate = (folder / (std::string(kRendererName) + kExecutableSuffix)).u8string();
        std::string notRunnable;
        if (isRunnableFile(candidate, notRunnable))
            return candidate;
    }
    why = std::string("the picture renderer ") + kRendererName + " is neither in " + folders[0].u8string() +
          " nor in " + folders[1].u8string() + "; it is built with the viewer (" + kRendererVariable +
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
    // Checked again here because findRenderer returns a path from the variable without this test.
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
    // Only a normal exit passes the renderer's own status on; every other outcome is reported to
    // err and gives 1.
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
