#pragma once

// A scripted, recording stand-in for the patch window while it is not built:
// it defines what gui/CPatchView.h declares, and the patch's window
// operations (CPatch::OpenPatchView, CPatch::HandlePatchViewDestruction).
// Those two have their bodies only here: no product code may call them until
// the patch window lands with their real bodies and this stand-in goes.
//
// The window is a plain document window with an empty view tree, titled
// "Patch". CPatch::OpenPatchView makes one for a patch without a window,
// hands it to the window list and primes it at the frame given (none: a
// stacked place for a 600 x 650 client area), which brings it to the front;
// a patch with a window has it brought to the front instead. Every window
// made and destroyed is recorded; a window being destroyed tells its patch.
//
// SaveAlert records the name and the flag it was asked with, runs fOnAsk (as
// the alert's modal loop would run the idle passes) and answers the next
// scripted answer; once the script is used up it answers 3 (cancel).
//
// Call Reset() before each test, with no fake window alive. A test closes
// the windows before their patches go.

#include "gui/PatchWindow/CPatchView.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace NSPatchViewFake
{

struct SAsked
{
    std::string fName;
    bool fAllowFourth = false;
};

// One window the fake made.
struct SWindow
{
    CPatchView const* fWindow = nullptr; // observed; gone once fDestroyed
    CPatch* fPatch = nullptr;
    bool fFrameGiven = false;
    bool fDestroyed = false;
};

struct SFake
{
    std::deque<NSVostrane::s16> fAnswers;
    std::vector<SAsked> fAsked;
    std::function<void()> fOnAsk;
    std::vector<SWindow> fWindows;
};

extern SFake gFake;

void Reset();

} // namespace NSPatchViewFake
