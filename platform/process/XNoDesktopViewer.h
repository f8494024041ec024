#pragma once

#include "platform/process/XProcessError.h"

namespace NSPlatform
{

// No program of the desktop can show the target: `xdg-open` is not on PATH,
// or it found no program for the target (its status 3). Unlike the other
// opener failures, the user mends this by installing a program.
class XNoDesktopViewer : public XProcessError
{
public:
    using XProcessError::XProcessError;
};

} // namespace NSPlatform
