#pragma once

// A scripted, recording stand-in for the parts of the patch window still
// missing: the save alert (CPatchView::SaveAlert) and the patch's window
// operations (CPatch::OpenPatchView, CPatch::HandlePatchViewDestruction).
// Those have their bodies only here: no product code may call the patch's
// two until their real bodies land and this stand-in goes. The window itself
// is the real one of the editor library.
//
// CPatch::OpenPatchView makes the real window for a patch without one, hands
// it to the window list and primes it at the frame given (none: a stacked
// place for a 600 x 650 client area), which brings it to the front; a patch
// with a window has it brought to the front instead. The window being
// destroyed tells its patch, which forgets it.
//
// SaveAlert records the name and the flag it was asked with, runs fOnAsk (as
// the alert's modal loop would run the idle passes) and answers the next
// scripted answer; once the script is used up it answers 3 (cancel).
//
// Call Reset() before each test. A test closes the windows before their
// patches go.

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

struct SFake
{
    std::deque<NSVostrane::s16> fAnswers;
    std::vector<SAsked> fAsked;
    std::function<void()> fOnAsk;
};

extern SFake gFake;

void Reset();

} // namespace NSPatchViewFake
