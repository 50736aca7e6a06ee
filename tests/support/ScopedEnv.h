#pragma once
// Sets or clears one environment variable for a scope, and puts it back after.

#include <cstdlib>
#include <string>

namespace tvtest {

// Sets a variable of this process's environment; null clears it.
inline void setEnvironment(const char* name, const char* value)
{
#ifdef _WIN32
    // An empty value removes the variable.
    _putenv_s(name, value ? value : "");
#else
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
#endif
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            had_ = true;
            old_ = old;
        }
        setEnvironment(name, value);
    }
    ~ScopedEnv() { setEnvironment(name_, had_ ? old_.c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

} // namespace tvtest
