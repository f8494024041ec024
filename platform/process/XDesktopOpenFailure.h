#pragma once

#include "platform/process/XProcessError.h"

#include <string>

namespace NSPlatform
{

// The desktop's opener (`xdg-open`) did not open a target it was given: the
// cause tells what the user can do about it.
class XDesktopOpenFailure : public XProcessError
{
public:
    enum class ECause
    {
        // `xdg-open` is not on PATH.
        kNoOpener,
        // `xdg-open` found no program for the target (its status 3).
        kNoProgram,
        // The target does not exist (its status 2).
        kNoTarget,
        // `xdg-open` failed otherwise: it refused its command line (1), its
        // program failed (4), another status, or it could not be run to its
        // end.
        kOpenerFailed,
    };

    XDesktopOpenFailure(ECause cause, const std::string& message)
        : XProcessError(message), fCause(cause)
    {
    }

    ECause Cause() const { return fCause; }

private:
    ECause fCause;
};

} // namespace NSPlatform
