#pragma once

#include <stdexcept>

namespace NSPlatform
{

// The window system cannot work: no display to open, or the desktop refused
// a window. The message says which, in words for the user.
class XWindowSystemError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace NSPlatform
