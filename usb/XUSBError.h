#pragma once

#include "portable/Utility/XDrovakBase.h"

#include <string>

// A failure of the USB device layer: a device that cannot be opened, a pipe
// error, a read that brings nothing in time, a port that is not open.
class XUSBError : public XDrovakBase
{
public:
    XUSBError() : XDrovakBase("USB Error") {}
    explicit XUSBError(const std::string& detail) : XDrovakBase("USB Error: " + detail) {}
};
