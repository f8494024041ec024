#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

// Checks by pixels that no window other than the program's own ordinary
// windows covers the top rows of the screen (where a desktop keeps its
// panels and other programs their title bars). The root window is painted a
// colour no program draws before the program starts; afterwards every pixel
// of the top rows outside the program's own windows must still show it. The
// display is the caller's and stays open.
class CScreenTopProbe
{
public:
    // Paints the root window's background; false when it cannot.
    static bool PaintRoot(Display* display);

    // The first pixel of the top `rows` rows of the screen, outside the given
    // windows, that does not show the root's colour, said as a problem;
    // empty when there is none.
    static std::string Check(Display* display, int rows, const std::vector<Window>& own);
};
