#pragma once
// Running another program of the package to its end: started directly (no
// shell reads its arguments), what it writes to standard error passed on as it
// comes, and stopped when it takes longer than it may.

#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

namespace tv {

// What an executable's file name ends with on this system ("" or ".exe").
extern const char* const kExecutableSuffix;

// Whether `path` is a regular file this user may run; when not, `why` says so.
bool isRunnableFile(const std::string& path, std::string& why);

struct ChildOutcome {
    enum Kind {
        Exited,      // `exitStatus` holds its status
        NotStarted,  // the system would not start it; `detail` says why
        Stopped,     // ended by a signal; `detail` names it
        TimedOut,    // still running at the time limit, and stopped
        Failed,      // it could not be watched or waited for; `detail` says why
    };
    Kind kind = Failed;
    int exitStatus = 0;
    std::string detail;
};

// Runs `path` with `arguments` (the first is the name it is given as its own)
// and waits at most `timeLimit`, copying its standard error to `errors`.
ChildOutcome runProgram(const std::string& path, const std::vector<std::string>& arguments, std::ostream& errors,
                        std::chrono::milliseconds timeLimit);

} // namespace tv
