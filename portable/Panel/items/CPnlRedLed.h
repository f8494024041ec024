#pragma once

#include "portable/Panel/items/CPnlLed.h"

// The "Red" light: it names the framework's images 214 (lit) and 213
// (unlit) but, like the plain light, shows nothing and ignores its values.
class CPnlRedLed : public CPnlLed
{
public:
    CPnlRedLed(CPanel* panel, int x, int y, unsigned short group);
};
