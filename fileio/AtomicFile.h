#pragma once
// Replacing a file whole: the new content goes to a temporary file beside the
// target, which is renamed over the target only once everything was written
// and flushed to disk. A failure or a discard leaves an existing target as it
// was and no temporary file behind. A target that is a symbolic link has the
// file it names replaced, and stays a link; a device, FIFO or socket is
// refused, never replaced by a regular file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tv {

class AtomicFile {
public:
    // `newFileMode`: permission bits of a target that does not exist yet (the
    // umask applies); an existing target keeps its own bits.
    explicit AtomicFile(std::string target, unsigned newFileMode = 0666);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. False (with error()) when the target is a
    // read-only file or its folder cannot take a new file.
    bool open();
    // The stream to write to; null before open() and after commit()/discard().
    std::FILE* stream() const { return stream_; }
    bool write(const void* data, std::size_t size);
    bool write(const std::string& text) { return write(text.data(), text.size()); }
    // Moves the write position as fseeko does (whence SEEK_SET, SEEK_CUR or
    // SEEK_END) and returns the new one; -1 (with error()) on failure. A seek
    // writes out what the stream holds, so it fails as a write does.
    std::int64_t seek(std::int64_t offset, int whence);
    // The bytes written so far, the position kept; -1 (with error()) on failure.
    std::int64_t size();
    // Flushes, syncs and renames over the target. False (with error()) when any
    // step failed; the target is then untouched.
    bool commit();
    // Drops what was written; the target is untouched.
    void discard();

    const std::string& target() const { return target_; }
    // Why the last step failed, in English ("No space left on device", ...).
    const std::string& error() const { return error_; }
    // The system's error number of that failure (ENOSPC, ...); 0 when it was
    // not the system's.
    int errorNumber() const { return errorNumber_; }

private:
    // `why` replaces the text of `err` when the system said more (Windows).
    bool fail(const std::string& what, int err, const std::string& why = std::string());
    bool writeFailure(int err);

    std::string target_;
    std::string replaced_;  // the target with its links followed
    std::string temporary_;
    unsigned newFileMode_;
    std::FILE* stream_ = nullptr;
    // The first failed write's error number: commit() reports it, as the
    // stream's error flag does not keep it.
    int writeError_ = 0;
    std::string error_;
    int errorNumber_ = 0;
};

// The whole content at once through an AtomicFile; false when any step failed.
bool writeFileAtomically(const std::string& path, const std::string& content, unsigned newFileMode = 0666,
                         std::string* error = nullptr);

} // namespace tv
