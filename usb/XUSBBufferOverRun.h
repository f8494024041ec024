#pragma once

#include "usb/XUSBError.h"

// The receive ring of a port had no room for a received message.
class XUSBBufferOverRun : public XUSBError
{
public:
    XUSBBufferOverRun() : XUSBError("USB Buffer Overrun") {}
};
