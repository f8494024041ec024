#pragma once

#include "portable/Utility/XDrovakBase.h"

// A received command byte has no molecule builder.
class XMUnregisteredMolecule : public XDrovakBase
{
public:
    XMUnregisteredMolecule() : XDrovakBase("Unregistered molecule") {}
};
