#pragma once

#include <stdexcept>

namespace NSPlatform
{

// A program of the desktop could not be started or reported a failure. The
// message says which, in words for the user.
class XProcessError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace NSPlatform
