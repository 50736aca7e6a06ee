// Replacing files whole: what is left on disk after success and after each kind
// of failure.

#include "fileio/AtomicFile.h"

#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = tvtest::makeTempFolder("tarvexv-atomic-");
    }
    void TearDown() override
    {
        std::error_code ec;
        // Owner permissions are given back first so remove_all can enter and delete everything,
        // even if a test changed modes; error_code overloads keep TearDown from throwing.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder, ec);
    }
    std::string path(const std::string& name) const { return (fs::path(folder) / name).string(); }
    // Binary mode keeps the bytes exactly as given, with no line-ending translation.
    static void put(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    static std::string get(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Only the named files are in the folder: no temporary file was left.
    std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {})); }

    std::string folder;
};

TEST_F(AtomicFileTest, ANewFileGetsTheRequestedBitsAndAnOldOneKeepsItsOwn)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no permission bits to keep";
#else
    // Masking with 0777 drops the file-type bits from st_mode.
    const auto modeOf = [](const std::string& file) {
        struct stat st {};
        stat(file.c_str(), &st);
        return static_cast<unsigned>(st.st_mode & 0777);
    };
    // With umask 022, a requested 0666 gives 0644, and 0600 stays 0600.
    const mode_t mask = umask(022);
    const std::string fresh = path("fresh.dxf");
    EXPECT_TRUE(tv::writeFileAtomically(fresh, "new", 0666));
    EXPECT_EQ(get(fresh), "new");
    EXPECT_EQ(modeOf(fresh), 0644u);

    const std::string privateFile = path("private.reg");
    EXPECT_TRUE(tv::writeFileAtomically(privateFile, "p", 0600));
    EXPECT_EQ(modeOf(privateFile), 0600u);

    const std::string shared = path("shared.bmp");
    put(shared, "old");
    chmod(shared.c_str(), 0664);
    // An existing file keeps its own 0664 even though 0600 was requested.
    EXPECT_TRUE(tv::writeFileAtomically(shared, "replaced", 0600));
    EXPECT_EQ(get(shared), "replaced");
    EXPECT_EQ(modeOf(shared), 0664u);
    // Three entries means the three named files and no leftover temporary file.
    EXPECT_EQ(entries(), 3u);
    umask(mask);
#endif
}

TEST_F(AtomicFileTest, FailuresLeaveTheOldFileAndNoTemporaryFile)
{
    const std::string readOnly = path("readonly.dxf");
    put(readOnly, "keep");
    // The target is read-only for everyone; the write must fail and leave "keep" in place.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const std::string folderTarget = path("sub");
    fs::create_directory(folderTarget);

    struct Case {
        const char* what;
        std::string target;
    } cases[] = {
        {"a read-only file", readOnly},
        {"a folder", folderTarget},
        {"a missing folder", path("missing/out.dxf")},
        {"no name", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        // Every case, including an empty name, must report its reason through the optional error
        // string.
        EXPECT_FALSE(tv::writeFileAtomically(c.target, "new content", 0666, &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(get(readOnly), "keep");
    EXPECT_TRUE(fs::is_directory(folderTarget));
    // Only readonly.dxf and the sub folder remain.
    EXPECT_EQ(entries(), 2u);
}

TEST_F(AtomicFileTest, AWriteThatRunsOutOfSpaceLeavesTheOldFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "a file-size limit for one process is a POSIX resource limit";
#else
    const std::string target = path("picture.bmp");
    put(target, "a valid old picture");

    // A file size limit makes the writes fail as a full disk does.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    tv::AtomicFile file(target);
    ASSERT_TRUE(file.open());
    const std::string block(1 << 16, 'x');
    bool wrote = true;
    // Four 64 KiB blocks against a 4096-byte limit; the loop stops at the first failed write.
    for (int i = 0; i < 4 && wrote; ++i)
        wrote = file.write(block);
    const std::string writeError = file.error();
    const int writeErrorNumber = file.errorNumber();
    // Whatever fails in between, commit() reports the failed write's reason.
    EXPECT_NE(::access(path("missing").c_str(), F_OK), 0);
    const bool committed = file.commit();

    // The old limit and handler are restored before the checks, so get() and the following tests
    // can write files again.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(wrote);
    EXPECT_EQ(writeErrorNumber, EFBIG);
    // Errors take the form "path: strerror text".
    EXPECT_EQ(writeError, target + ": " + std::strerror(EFBIG));
    EXPECT_FALSE(committed);
    EXPECT_EQ(file.error(), target + ": " + std::strerror(EFBIG));
    EXPECT_EQ(get(target), "a valid old picture");
    EXPECT_EQ(entries(), 1u);
#endif
}

TEST_F(AtomicFileTest, SeekAndSizeKeepThePosition)
{
    tv::AtomicFile file(path("clip.avi"));
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write(std::string("header....body")));
    // Seeking back and overwriting 6 bytes changes "header....body" to "HEADER....body".
    EXPECT_EQ(file.seek(0, SEEK_SET), 0);
    ASSERT_TRUE(file.write(std::string("HEADER")));
    // size() reports 14 without moving the position: the next write of "...." lands at offset 6
    // and leaves the content as it is.
    EXPECT_EQ(file.size(), 14);
    ASSERT_TRUE(file.write(std::string("....")));
    EXPECT_EQ(file.seek(0, SEEK_END), 14);
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(get(path("clip.avi")), "HEADER....body");
    // After commit the file is closed, so seek returns -1 and sets the "file not open" error.
    EXPECT_EQ(file.seek(0, SEEK_SET), -1);
    EXPECT_EQ(file.error(), "file not open");
}

TEST_F(AtomicFileTest, ADiscardedOrAbandonedWriteChangesNothing)
{
    const std::string target = path("clip.avi");
    put(target, "old");
    {
        tv::AtomicFile file(target);
        ASSERT_TRUE(file.open());
        file.write(std::string("half"));
        // discard() drops the temporary file and leaves no stream.
        file.discard();
        EXPECT_EQ(file.stream(), nullptr);
    }
    {
        tv::AtomicFile file(target);
        ASSERT_TRUE(file.open());
        file.write(std::string("half"));
    }
    EXPECT_EQ(get(target), "old");
    EXPECT_EQ(entries(), 1u);
}

// A link names the file to replace, and stays a link; what is not a regular
// file (reached directly or through a link) is refused and stays what it was.
TEST_F(AtomicFileTest, LinksAreFollowedAndSpecialFilesRefused)
{
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links, FIFOs and /dev need a POSIX system";
#else
    fs::create_directory(path("real"));
    const std::string real = path("real/settings.reg");
    put(real, "old");
    fs::create_symlink(real, path("absolute.reg"));
    fs::create_symlink("real/settings.reg", path("relative.reg"));
    // chain.reg reaches the file through two links, one of them relative.
    fs::create_symlink("relative.reg", path("chain.reg"));
    // The link points to a file that does not exist yet; writing through it must create
    // real/new.dxf and leave the link in place.
    fs::create_symlink("real/new.dxf", path("dangling.dxf"));
    const std::string fifo = path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, path("to-fifo.dxf"));
    fs::create_symlink("/dev/null", path("to-null.dxf"));
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // This link leads to the pipe's write end, which is not a regular file.
    fs::create_symlink("/proc/self/fd/" + std::to_string(pipeEnds[1]), path("to-stdout.dxf"));
    // loop-a and loop-b point at each other, so resolving either never reaches a file.
    fs::create_symlink("loop-b", path("loop-a"));
    fs::create_symlink("loop-a", path("loop-b"));

    struct Case {
        const char* name;
        std::string replaced;  // empty: refused
    } cases[] = {
        {"absolute.reg", real},
        {"relative.reg", real},
        {"chain.reg", real},
        {"dangling.dxf", path("real/new.dxf")},
        {"fifo", ""},
        {"to-fifo.dxf", ""},
        {"to-null.dxf", ""},
        {"to-stdout.dxf", ""},
        {"loop-a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = path(c.name);
        const bool wasLink = fs::is_symlink(target);
        std::error_code ec;
        // The error_code overload lets a looping link report a status type instead of throwing, so
        // it can be compared afterwards.
        const auto typeBefore = fs::status(target, ec).type();
        const std::string content = std::string("new through ") + c.name;
        std::string error;
        const bool written = tv::writeFileAtomically(target, content, 0644, &error);
        EXPECT_EQ(written, !c.replaced.empty()) << error;
        // A link is written through, never replaced by a regular file.
        EXPECT_EQ(fs::is_symlink(target), wasLink);
        if (written) {
            EXPECT_EQ(get(c.replaced), content);
        } else {
            // The error names the path as it was given, not where it resolved.
            EXPECT_NE(error.find(target), std::string::npos) << error;
            // A refused target keeps the type it had before: FIFO, character device, pipe or
            // unresolved link.
            EXPECT_EQ(fs::status(target, ec).type(), typeBefore);
        }
    }
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    // /dev/null itself must still be a character device.
    EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
    // No temporary file beside any of them: the links and the two written files only.
    EXPECT_EQ(entries(), 11u);
    // real/ holds settings.reg and the new.dxf created through the dangling link.
    EXPECT_EQ(std::distance(fs::directory_iterator(path("real")), {}), 2);
#endif
}

} // namespace
