#pragma once

#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/draw/CCanvasAttributeProxy.h"

// A canvas on a file dialog's window for drawing a preview, with a drawing
// state of its own set to the window's port (and reset) when it is made. It
// draws into the window directly: it has no destination bitmap and reports
// the depth 0. The window must outlive it. Main thread only.
namespace NSVostrane
{

class CABCWindow;

class CNavCanvas : public CABCCanvas
{
public:
    explicit CNavCanvas(CABCWindow* window);

    CABCBitmap* GetDestBitmap() override { return nullptr; }
    u8 GetBitDepth() const override { return 0; }

private:
    CCanvasAttributeProxy fOwnProxy;
};

} // namespace NSVostrane
