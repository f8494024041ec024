#pragma once

#include "platform/process/XDesktopOpenFailure.h"

namespace NSPlatform
{

// No program of the desktop can show the target: `xdg-open` is not on PATH
// (kNoOpener), or it found no program for the target (kNoProgram). Unlike
// the other opener failures, the user mends this by installing a program.
class XNoDesktopViewer : public XDesktopOpenFailure
{
public:
    using XDesktopOpenFailure::XDesktopOpenFailure;
};

} // namespace NSPlatform
