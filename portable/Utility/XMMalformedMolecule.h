#pragma once

#include "portable/Utility/XDrovakBase.h"

// A received molecule holds a value its fields cannot take (an area the
// patch does not have). Thrown only once the whole molecule is read, so the
// stream stands at the next molecule and the receiver may drop this one and
// go on.
class XMMalformedMolecule : public XDrovakBase
{
public:
    XMMalformedMolecule() : XDrovakBase("Malformed molecule") {}
};
