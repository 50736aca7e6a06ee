/*
 * Runs a program to its end on Windows: its arguments are quoted into one command line, and its
 * standard error goes to an anonymous pipe. The process is waited on in steps of at most 50 ms,
 * draining the pipe between steps, until it ends or the deadline passes. A timed-out child is
 * terminated and waited for; an ended one gives its exit code. Handle closes each handle when its
 * scope ends.
 */
#include "process/ChildProcess.h"

#include "fileio/WideNames.h"

#include <ostream>

#include <windows.h>

namespace tv {

const char* const kExecutableSuffix = ".exe";

namespace {

// One argument as the C runtime of the started program splits its command
// line back: quoted when it holds blanks or quotes or is empty, with the
// backslashes before a quote doubled.
std::wstring quoted(const std::wstring& argument)
{
    // A non-empty argument without blanks or quotes passes as is; backslashes matter only before a
    // quote.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled and one more escapes the quote: x\"y becomes
        // "x\\\"y".
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

// Closes a handle when the scope ends.
class Handle {
public:
    explicit Handle(HANDLE h = nullptr) : h_(h) {}
    ~Handle() { reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }
    void reset(HANDLE h = nullptr)
    {
        if (h_ && h_ != INVALID_HANDLE_VALUE)
            CloseHandle(h_);
        h_ = h;
    }

private:
    HANDLE h_;
};

// Copies what the pipe holds now to `errors`, without waiting for more.
void copyAvailable(HANDLE pipe, std::ostream& errors)
{
    char buffer[4096];
    for (;;) {
        DWORD available = 0;
        // Peeking first means ReadFile never waits; a failed peek, as on a broken pipe, ends the
        // copy.
        if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) || available == 0)
            return;
        DWORD got = 0;
        if (!ReadFile(pipe, buffer, available < sizeof buffer ? available : sizeof buffer, &got, nullptr) || got == 0)
            return;
        errors.write(buffer, got);
    }
}

ChildOutcome failed(ChildOutcome::Kind kind, DWORD code)
{
    ChildOutcome outcome;
    outcome.kind = kind;
    outcome.detail = systemErrorText(code);
    return outcome;
}

} // namespace

bool isRunnableFile(const std::string& path, std::string& why)
{
    const DWORD attributes = GetFileAttributesW(widePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        why = systemErrorText(GetLastError());
        return false;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        why = "not a regular file";
        return false;
    }
    return true;
}

ChildOutcome runProgram(const std::string& path, const std::vector<std::string>& arguments, std::ostream& errors,
                        std::chrono::milliseconds timeLimit)
{
    std::wstring commandLine;
    for (const std::string& a : arguments)
        commandLine += (commandLine.empty() ? L"" : L" ") + quoted(widePath(a));

    // The child inherits the pipe's writing end alone.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return failed(ChildOutcome::Failed, GetLastError());
    Handle output(readEnd), childEnd(writeEnd);
    // CreateProcessW with inheritance on hands the child every inheritable handle, so the reading
    // end is excluded.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    // STARTF_USESTDHANDLES takes all three handles, so input and output are passed through from
    // this process.
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process{};
    // The command line goes as a writable buffer, as CreateProcessW may change it.
    if (!CreateProcessW(widePath(path).c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &process))
        return failed(ChildOutcome::NotStarted, GetLastError());
    Handle child(process.hProcess);
    CloseHandle(process.hThread);
    // Without the parent's copy of the writing end, only the child side keeps the pipe open.
    childEnd.reset();

    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    bool exited = false;
    while (!exited) {
        copyAvailable(output.get(), errors);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        // The short wait bounds how long the pipe goes undrained; a child that fills it blocks on
        // its writes.
        const DWORD wait = static_cast<DWORD>(left.count() < 50 ? left.count() : 50);
        const DWORD state = WaitForSingleObject(child.get(), wait);
        if (state == WAIT_FAILED) {
            const DWORD code = GetLastError();
            // The child is terminated before the failure is returned, without waiting for it.
            TerminateProcess(child.get(), 1);
            return failed(ChildOutcome::Failed, code);
        }
        exited = state == WAIT_OBJECT_0;
    }
    // What it wrote last is still in the pipe.
    copyAvailable(output.get(), errors);
    errors.flush();
    if (!exited) {
        TerminateProcess(child.get(), 1);
        // Waiting makes sure the terminated child has ended before this returns.
        WaitForSingleObject(child.get(), INFINITE);
        return ChildOutcome{ChildOutcome::TimedOut, 0, {}};
    }
    DWORD status = 0;
    if (!GetExitCodeProcess(child.get(), &status))
        return failed(ChildOutcome::Failed, GetLastError());
    return ChildOutcome{ChildOutcome::Exited, static_cast<int>(status), {}};
}

} // namespace tv
