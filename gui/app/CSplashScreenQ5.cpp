/*
 * Hands the splash picture and minimum time to the base.
 */
#include "gui/app/CSplashScreenQ5.h"

// The null is the palette argument.
CSplashScreenQ5::CSplashScreenQ5(NSVostrane::TBitmapID bitmapID, NSVostrane::s32 minimumTicks)
    : CSplashScreen(bitmapID, minimumTicks, nullptr)
{
}
