#pragma once

#include "Vostrane/Core/CGlobalRect.h"
#include "Vostrane/Core/IntTypes.h"

// Where a window toggler puts a window it has just made: at the rectangle
// saved in the preferences when that still fits the main screen and the
// window's size limits, else at the window's default position. Main thread
// only.
namespace NSVostrane
{

class CABCWindow;

class CWindowTogglerPlacement
{
public:
    // The rules for the saved client rectangle: its top lies above the
    // screen's bottom edge, its left lies left of the screen's right edge,
    // its top is not negative unless `allowNegativeTop`, and its width and
    // height lie within the limits (both ends included).
    static bool IsSavedRectUsable(const CGlobalRect& client, const CGlobalRect& screen,
                                  s16 minWidth, s16 minHeight, s16 maxWidth, s16 maxHeight,
                                  bool allowNegativeTop);

    // Places the hidden window (SetPositionRecommendedByClass) with the
    // saved frame rectangle, or else with the default client rectangle,
    // judged against the window's GetMinMaxSize and the main screen.
    static void Place(CABCWindow* window, const CGlobalRect& savedFrame,
                      const CGlobalRect& defaultClient, bool allowNegativeTop);
};

} // namespace NSVostrane
