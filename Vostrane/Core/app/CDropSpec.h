#pragma once

#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"

// A mouse-up or a drop as it travels down a window's view tree: the
// window-local point, the time in milliseconds and the modifier keys.
namespace NSVostrane
{

class CDropSpec
{
public:
    CDropSpec(s16 x, s16 y, s32 ms, CModifierKeyStatus modifiers)
        : fModifiers(modifiers), fPoint(x, y), fMS(ms)
    {
    }

    s16 GetX() const { return fPoint.fX; }
    s16 GetY() const { return fPoint.fY; }
    CLocalPoint GetPoint() const { return fPoint; }
    s32 GetMS() const { return fMS; }
    CModifierKeyStatus GetModifierKeys() const { return fModifiers; }

private:
    CModifierKeyStatus fModifiers;
    CLocalPoint fPoint;
    s32 fMS;
};

} // namespace NSVostrane
