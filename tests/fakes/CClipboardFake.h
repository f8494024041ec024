#pragma once

// A recording stand-in for the module clipboard while it is not built: it
// defines every member gui/CClipboard.h declares outside the drag template.
// IsEmpty, ValidatePasteParams and GetCopyOrMove answer what the test set;
// the starters, copies, parameter pastes, frames, clears, aborts and target
// removals are recorded and change nothing else. Abort and RemoveTarget also
// do what the drag template does (end a running drag, forget the target).
// The stand-in does not set CClipboard::gClipboard: a test that wants a
// clipboard makes one and sets it (and clears it after). Call Reset() before
// each test.

#include "gui/CClipboard.h"

#include <vector>

namespace NSClipboardFake
{

// A context-menu or toolbar insertion.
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

struct SCopy
{
    CPatchSelection const* fSelection = nullptr;
    unsigned char fVariation = 0;

    friend bool operator==(SCopy const&, SCopy const&) = default;
};

// A move or drag-copy of a selection.
struct SSelectionDrag
{
    NSVostrane::CView* fView = nullptr;
    CPatchSelection const* fSelection = nullptr;
    short fX = 0;
    short fY = 0;

    friend bool operator==(SSelectionDrag const&, SSelectionDrag const&) = default;
};

struct SFake
{
    // Answers.
    bool fEmpty = true;
    bool fValid = false;
    int fCopyOrMove = 1;
    // Records, in call order per kind.
    std::vector<SCopy> fCopies;
    std::vector<NSVostrane::CView*> fKeybPastes;
    std::vector<SPaste> fPastes;
    std::vector<SPaste> fToolbarPastes;
    std::vector<SSelectionDrag> fSelectionDrags;
    std::vector<CPatch*> fParamPastes;
    std::vector<CPatch*> fValidations;
    std::vector<SFrames> fFrames;
    std::vector<CPatchBackground*> fRemovedTargets;
    int fClears = 0;
    int fAborts = 0;
};

extern SFake gFake;

void Reset();

} // namespace NSClipboardFake
