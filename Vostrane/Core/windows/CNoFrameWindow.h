#pragma once

#include "Vostrane/Core/windows/CABCWindow.h"

// A window without frame, title or close box: the base of the application
// toolbar. It joins the window list when it is made. Main thread only.
namespace NSVostrane
{

class CNoFrameWindow : public CABCWindow
{
public:
    // Layout and size from the dialog resource of that id.
    explicit CNoFrameWindow(s16 dialogID);
    // An empty window whose views and size the caller gives.
    CNoFrameWindow();
    ~CNoFrameWindow() override = default;

protected:
    struct CFloatingLayer
    {
    };
    // An empty window in the floating layer, above every document window
    // (the application toolbar's strip).
    explicit CNoFrameWindow(CFloatingLayer);
};

} // namespace NSVostrane
