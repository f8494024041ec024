#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{

// What the framework knows of one screen. A default record has empty
// rectangles, false flags and zero heights.
class CScreenInfo
{
public:
    CGlobalRect fScreenRect; // bounds in global coordinates
    // The part for windows: the work area (the screen without the desktop's
    // panels), on the main screen below the program's main window where it
    // lies along the work area's top (it holds the menu bar and toolbar).
    CGlobalRect fUsableRect;
    u8 fBitDepth = 0; // bits per pixel
    bool fIsMainScreen = false;
    bool fHasMenuBar = false; // set together with fIsMainScreen
    bool fHasToolbar = false; // the application has a toolbar
    s16 fMenuBarHeight = 0;
    s16 fToolbarHeight = 0; // the toolbar window's frame height minus 1
};

} // namespace NSVostrane
