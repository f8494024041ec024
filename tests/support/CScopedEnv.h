#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace NSTestSupport
{

// An environment variable set for the holder's life; the old value, or its
// absence, comes back at the end.
class CScopedEnv
{
public:
    CScopedEnv(char const* name, std::string const& value) : fName(name)
    {
        if (char const* old = std::getenv(name))
            fOld = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~CScopedEnv()
    {
        if (fOld)
            ::setenv(fName, fOld->c_str(), 1);
        else
            ::unsetenv(fName);
    }
    CScopedEnv(CScopedEnv const&) = delete;
    CScopedEnv& operator=(CScopedEnv const&) = delete;

private:
    char const* fName;
    std::optional<std::string> fOld;
};

} // namespace NSTestSupport
