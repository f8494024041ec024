#pragma once

#include "portable/Utility/XDrovakBase.h"

// A bit stream would have read or written at or beyond its size.
class XMStreamOverflow : public XDrovakBase
{
public:
    XMStreamOverflow() : XDrovakBase("Stream too long") {}
};
