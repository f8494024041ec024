#pragma once

#include "Vostrane/Core/app/CDropSpec.h"

// A mouse-down in a window's content: a drop record with the click kind,
// which the event loop decides (single or double click).
namespace NSVostrane
{

class CClickSpec : public CDropSpec
{
public:
    enum EAction
    {
        kClick = 44,
        kDoubleClick = 45
    };

    CClickSpec(EAction action, s16 x, s16 y, s32 ms, CModifierKeyStatus modifiers)
        : CDropSpec(x, y, ms, modifiers), fAction(action)
    {
    }

    EAction GetAction() const { return fAction; }
    bool IsClick() const { return fAction == kClick; }
    bool IsDoubleClick() const { return fAction == kDoubleClick; }

private:
    EAction fAction;
};

} // namespace NSVostrane
