/*
 * Reports a missing instrument as an XDrovakBase exception that XUSBError handlers don't catch.
 */
#pragma once

#include "portable/Utility/XDrovakBase.h"

// No instrument is attached.
class XUSBNotFound : public XDrovakBase
{
public:
    XUSBNotFound() : XDrovakBase("USB Error: Unable to find Zarn Velorix Q5/Zarn Velorix Q5 Korvet")
    {
    }
};
