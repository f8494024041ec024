#pragma once

#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/geometry/CLocalRect.h"

// A short-lived canvas on a window, made on the stack for one drawing pass
// from the window's canvas link (`CABCWindow::GetCanvasSpec`, or a view's).
// It takes over the link reference it is given and gives it back when it
// goes; it borrows the link's drawing state. While an off-screen bitmap is
// attached to the window, it draws into the bitmap. Main thread only.
namespace NSVostrane
{

class CCanvasToWindowLink;

class CCanvas : public CABCCanvas
{
public:
    // Takes over one reference of the link (null: a canvas that draws
    // nothing).
    explicit CCanvas(CCanvasToWindowLink* link);
    ~CCanvas() override;

    // The link's off-screen bitmap, or none when the window is drawn directly.
    CABCBitmap* GetDestBitmap() override;
    // The main screen's depth.
    u8 GetBitDepth() const override;

    // Window-local and screen coordinates; each first makes the canvas's port
    // current.
    void LocalToGlobal(s16 x, s16 y, s16* gx, s16* gy) const;
    void GlobalToLocal(s16 x, s16 y, s16* lx, s16* ly) const;
    void LocalToGlobal(const CLocalRect* local, CGlobalRect* global) const;
    void GlobalToLocal(const CGlobalRect* global, CLocalRect* local) const;

    CCanvasToWindowLink* GetLink() const { return fLink; }

protected:
    // Marks the rectangle of the window drawn, so that it is presented with
    // the next look for events; nothing while a bitmap takes the drawing.
    void ShowDrawn(const CLocalRect& rect) override;

private:
    CCanvasToWindowLink* fLink;
};

} // namespace NSVostrane
