#include "process/LoadableModule.h"

#include "fileio/WideNames.h"

#include <windows.h>

namespace tv {

std::string moduleFileName(const std::string& name) { return name + ".dll"; }

LoadableModule::LoadableModule(const std::string& path)
{
    // The module's own libraries are looked for in its folder first.
    HMODULE module = LoadLibraryExW(widePath(path).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) {
        error_ = path + ": " + systemErrorText(GetLastError());
        return;
    }
    // Pinned: it stays in the process whatever is freed later.
    HMODULE pinned = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCWSTR>(module), &pinned);
    handle_ = module;
}

void* LoadableModule::symbol(const char* name) const
{
    return handle_ ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name)) : nullptr;
}

} // namespace tv
