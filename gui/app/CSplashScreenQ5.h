#pragma once

#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/windows/CSplashScreen.h"

// The editor's splash screen: the framework's splash window over one of the
// program's pictures, with no palette of its own. It stays on screen for at
// least the minimum time given, counted from its construction (see
// NSVostrane::CSplashScreen). Owned by the start-up code that makes it.
class CSplashScreenQ5 : public NSVostrane::CSplashScreen
{
public:
    CSplashScreenQ5(NSVostrane::TBitmapID bitmapID, NSVostrane::s32 minimumTicks);
};
