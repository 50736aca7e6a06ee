#include "process/LoadableModule.h"

#include <dlfcn.h>

namespace tv {

std::string moduleFileName(const std::string& name) { return "lib" + name + ".so"; }

LoadableModule::LoadableModule(const std::string& path)
{
    // RTLD_NODELETE: the module and its libraries stay when the handle goes.
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle_) {
        const char* why = ::dlerror();
        error_ = why ? why : path + ": cannot be loaded";
    }
}

void* LoadableModule::symbol(const char* name) const { return handle_ ? ::dlsym(handle_, name) : nullptr; }

} // namespace tv
