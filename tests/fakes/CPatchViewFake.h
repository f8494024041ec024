#pragma once

// A scripted stand-in for the patch window while it is not built: it defines
// what gui/CPatchView.h declares. SaveAlert records the name and the flag it
// was asked with, runs fOnAsk (as the alert's modal loop would run the idle
// passes) and answers the next scripted answer; once the script is used up
// it answers 3 (cancel). Call Reset() before each test.

#include "gui/CPatchView.h"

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
