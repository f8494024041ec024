#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// The id of a small icon in the application's resource file: the colour
// icon "cicn" of that id, else the black-and-white "ICN#" of that id; 0 is
// none. A value type.
class CResourceIcon
{
public:
    CResourceIcon() = default;
    explicit CResourceIcon(NSVostrane::s16 id) : fID(id) {}

    NSVostrane::s16 GetID() const { return fID; }
    void SetID(NSVostrane::s16 id) { fID = id; }

private:
    NSVostrane::s16 fID = 0;
};
