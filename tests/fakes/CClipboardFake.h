#pragma once

// A recording stand-in for the module clipboard while it is not built: it
// defines what gui/CClipboard.h declares. IsEmpty answers fEmpty; the other
// two record their calls. The stand-in does not set CClipboard::gClipboard:
// a test that wants a clipboard makes one and sets it (and clears it after).
// Call Reset() before each test.

#include "gui/CClipboard.h"

#include <vector>

namespace NSClipboardFake
{

struct SPaste
{
    NSVostrane::CView* fView = nullptr;
    unsigned char fModuleType = 0;

    friend bool operator==(SPaste const&, SPaste const&) = default;
};

struct SFrames
{
    CPatchBackground* fCanvas = nullptr;
    bool fOnlyWhenCurrent = false;

    friend bool operator==(SFrames const&, SFrames const&) = default;
};

struct SFake
{
    bool fEmpty = true;
    std::vector<SPaste> fPastes;
    std::vector<SFrames> fFrames;
};

extern SFake gFake;

void Reset();

} // namespace NSClipboardFake
