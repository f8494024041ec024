#pragma once

#include "Vostrane/Core/app/CKeySpec.h"

// A keyboard shortcut as a key of the shortcut tables: a virtual key, the
// state it is in (down, repeat, up) and a modifier. Ordered by virtual key,
// then state, then modifier. A value type.
class CKey
{
public:
    enum EModifier : int
    {
        kNone = 0,
        kControl = 1,
        kOption = 2,
        kCommand = 3,
        kShift = 4,
        kAny = 6
    };

    CKey(NSVostrane::CKeySpec::EVirtualKey key, NSVostrane::CKeySpec::EState state,
         EModifier modifier)
        : fVirtualKey(key), fState(state), fModifier(modifier)
    {
    }

    bool operator<(CKey const& other) const;

    NSVostrane::CKeySpec::EVirtualKey fVirtualKey;
    NSVostrane::CKeySpec::EState fState;
    EModifier fModifier;
};
