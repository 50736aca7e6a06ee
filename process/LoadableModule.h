#pragma once
// A module of the program's own (a shared library it loads when a feature is
// first used), found by its full path only. Once loaded it stays in the
// process until the process ends: its start-up state (codec tables) is made
// once and never left dangling.

#include <string>

namespace tv {

// The file name of the module called `name` on this system: libNAME.so, NAME.dll.
std::string moduleFileName(const std::string& name);

class LoadableModule {
public:
    // Loads the module at `path`; when that fails, loaded() is false and error() says why.
    explicit LoadableModule(const std::string& path);
    LoadableModule(const LoadableModule&) = delete;
    LoadableModule& operator=(const LoadableModule&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    const std::string& error() const { return error_; }
    // The address of an exported symbol; null when the module has none of that name.
    void* symbol(const char* name) const;

private:
    void* handle_ = nullptr;
    std::string error_;
};

} // namespace tv
